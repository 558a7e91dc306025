// Registers the battle start card and the victory rewards.
#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterBattleCardScreens(GameHooks& hooks) {}
