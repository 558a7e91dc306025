// Registers the unit information views and their rows.
#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterInfoScreens(GameHooks& hooks) {}
