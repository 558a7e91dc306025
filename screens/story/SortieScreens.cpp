// Registers the sortie selection and its rows.
#include "foundation/kit/GameHooks.h"
#include "screens/ScreenFamilies.h"

void RegisterSortieScreens(GameHooks& hooks) {}
