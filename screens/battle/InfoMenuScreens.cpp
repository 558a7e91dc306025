// Registers the battle information menu.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/battle/BattleInfoMenuUI.h"

// The hooks parameter stays unnamed because the registration goes straight to UIManager.
void RegisterInfoMenuScreens(GameHooks&) { UIManager::RegisterUIClass<BattleInfoMenuUI>("BattleInfoMenuUI"); }
