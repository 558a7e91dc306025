// Registers the money shop and the inventory views with their rows.
#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterShopScreens(GameHooks& hooks) {}
