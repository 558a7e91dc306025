// Registers the settings and difficulty views.
#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterSettingsScreens(GameHooks& hooks) {}
