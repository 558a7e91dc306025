// Registers the hero view, its general rows and the fruit pop-up.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/prepare/ReadyHeroInfoItemUI.h"
#include "screens/prepare/ReadyViewUI.h"
#include "screens/prepare/UseGuoUI.h"

void RegisterHeroViewScreens(GameHooks&) {
  UIManager::RegisterUIClass<ReadyViewUI>("ReadyViewUI");
  UIManager::RegisterUIClass<ReadyHeroInfoItemUI>("ReadyHeroInfoItemUI");
  UIManager::RegisterUIClass<UseGuoUI>("UseGuoUI");
}
