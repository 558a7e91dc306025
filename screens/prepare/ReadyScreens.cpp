// Registers the preparation menu.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"

void RegisterReadyScreens(GameHooks&) {}
