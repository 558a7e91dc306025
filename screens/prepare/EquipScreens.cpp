// Registers the equipment change and the item details.
#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterEquipScreens(GameHooks& hooks) {}
