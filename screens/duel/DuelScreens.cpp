// Registers the duel overlay, its speech boxes and its fighters.
#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterDuelScreens(GameHooks& hooks) {}
