// Registers the battle HUD and puts its BattleHud into the hooks.
#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterBattleHudScreens(GameHooks& hooks) {}
