// Registers the battle start card and the victory rewards.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/battle/BattleStartUI.h"
#include "screens/battle/WinRewardItemUI.h"
#include "screens/battle/WinRewardUI.h"

// The battle opens the start card through its HUD hook and the victory step opens the rewards by
// path; neither needs a hook of its own.
void RegisterBattleCardScreens(GameHooks&) {
  UIManager::RegisterUIClass<BattleStartUI>("BattleStartUI");
  UIManager::RegisterUIClass<WinRewardUI>("WinRewardUI");
  UIManager::RegisterUIClass<WinRewardItemUI>("WinRewardItemUI");
}
