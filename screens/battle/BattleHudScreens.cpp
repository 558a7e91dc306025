// Registers the battle HUD and puts its BattleHud into the hooks.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/battle/GameLayerUI.h"
#include "screens/battle/ScreensBattleHud.h"

void RegisterBattleHudScreens(GameHooks& hooks) {
  UIManager::RegisterUIClass<GameLayerUI>("GameLayerUI");
  static ScreensBattleHud hud;
  hooks.battleHud = &hud;
}
