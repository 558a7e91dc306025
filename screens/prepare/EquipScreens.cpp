// Registers the equipment change and the item details.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/prepare/ChangeEquipItemUI.h"
#include "screens/prepare/ChangeEquipUI.h"
#include "screens/prepare/EquipInfoUI.h"

void RegisterEquipScreens(GameHooks& hooks) {
  UIManager::RegisterUIClass<ChangeEquipUI>("ChangeEquipUI");
  UIManager::RegisterUIClass<ChangeEquipItemUI>("ChangeEquipItemUI");
  UIManager::RegisterUIClass<EquipInfoUI>("EquipInfoUI");
}
