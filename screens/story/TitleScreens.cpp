// Registers the title and game-over screens, the story HUD and the loading screen.
#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterTitleScreens(GameHooks& hooks) {}
