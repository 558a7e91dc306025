// Registers the preparation menu.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/prepare/FightReadyUI.h"

// The story HUD opens the menu by its path; it needs no hook.
void RegisterReadyScreens(GameHooks&) { UIManager::RegisterUIClass<FightReadyUI>("FightReadyUI"); }
