// Registers the save, load and feedback screens.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/system/FeedbackUI.h"
#include "screens/system/LoadItemUI.h"
#include "screens/system/LoadUI.h"
#include "screens/system/SaveItemUI.h"
#include "screens/system/SaveUI.h"

// Ties five UI classes, the two row items included, to string names; a name equals the last part
// of its prefab path, as with SaveItemUI and "Prefab/UI/SaveItemUI", so the two change together.
void RegisterSaveScreens(GameHooks&) {
  UIManager::RegisterUIClass<SaveUI>("SaveUI");
  UIManager::RegisterUIClass<LoadUI>("LoadUI");
  UIManager::RegisterUIClass<SaveItemUI>("SaveItemUI");
  UIManager::RegisterUIClass<LoadItemUI>("LoadItemUI");
  UIManager::RegisterUIClass<FeedbackUI>("FeedbackUI");
}
