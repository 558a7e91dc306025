// Registers the victory conditions pop-up, its view and the overview map.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/battle/MapViewUI.h"
#include "screens/battle/WinMessageUI.h"
#include "screens/battle/WinMessageViewUI.h"

// The condition step opens the pop-up by its path; the views are added by their host menu.
void RegisterConditionScreens(GameHooks&) {
  UIManager::RegisterUIClass<WinMessageUI>("WinMessageUI");
  UIManager::RegisterUIClass<WinMessageViewUI>("WinMessageViewUI");
  UIManager::RegisterUIClass<MapViewUI>("MapViewUI");
}
