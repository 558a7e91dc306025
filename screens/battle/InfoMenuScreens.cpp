// Registers the battle information menu.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"

void RegisterInfoMenuScreens(GameHooks&) {}
