// The HUD the battle talks to, and the default without screens.
#include "battle/BattleHud.h"

#include "foundation/kit/GameHooks.h"

BattleHud& BattleHud::Current() {
  static DefaultBattleHud fallback;
  BattleHud* hud = GameHooks::Current().battleHud;
  return hud ? *hud : fallback;
}

void DefaultBattleHud::ShowTurn(int, int, int) {}
