// Registers the victory conditions pop-up, its view and the overview map.
#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterConditionScreens(GameHooks& hooks) {}
