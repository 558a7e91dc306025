// Registers the encyclopedia and its rows.
#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterBookScreens(GameHooks& hooks) {}
