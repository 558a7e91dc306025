// Registers the save, load and feedback screens.
#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterSaveScreens(GameHooks& hooks) {}
