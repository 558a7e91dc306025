// Registers the dialogue, choice, chapter, message, tip and ask boxes.
#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterBoxScreens(GameHooks& hooks) {}
