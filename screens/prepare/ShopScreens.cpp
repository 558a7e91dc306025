// Registers the money shop and the inventory views with their rows.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/prepare/BagItemUI.h"
#include "screens/prepare/BagViewUI.h"
#include "screens/prepare/FightBagItemUI.h"
#include "screens/prepare/ReadyShopViewUI.h"
#include "screens/prepare/ShopItemUI.h"

// Registers the shop and inventory views and their row classes with UIManager, each under a string
// equal to its class name. The strings are plain literals, so renaming a class does not change
// them.
void RegisterShopScreens(GameHooks&) {
  UIManager::RegisterUIClass<ShopItemUI>("ShopItemUI");
  UIManager::RegisterUIClass<BagItemUI>("BagItemUI");
  UIManager::RegisterUIClass<FightBagItemUI>("FightBagItemUI");
  UIManager::RegisterUIClass<ReadyShopViewUI>("ReadyShopViewUI");
  UIManager::RegisterUIClass<BagViewUI>("BagViewUI");
}
