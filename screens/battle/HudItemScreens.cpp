// Registers the battle HUD's items: HP bars, the unit panel, terrain numbers, strategy and item rows.
#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterHudItemScreens(GameHooks& hooks) {}
