// Registers the settings and difficulty views.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/system/DifficultyViewUI.h"
#include "screens/system/SetViewUI.h"

// Hosts attach the views to their own children; the views need no hook.
void RegisterSettingsScreens(GameHooks&) {
  UIManager::RegisterUIClass<SetViewUI>("SetViewUI");
  UIManager::RegisterUIClass<DifficultyViewUI>("DifficultyViewUI");
}
