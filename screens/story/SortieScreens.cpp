// Registers the sortie selection and its rows.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/story/FightHeroItemUI.h"
#include "screens/story/FightMapItemUI.h"
#include "screens/story/FightMapViewUI.h"
#include "screens/story/FightUI.h"

// Ties the sortie screen, its map view and their item classes to the names UIManager knows them
// by; the hooks argument is not used.
void RegisterSortieScreens(GameHooks&) {
  UIManager::RegisterUIClass<FightUI>("FightUI");
  UIManager::RegisterUIClass<FightHeroItemUI>("FightHeroItemUI");
  UIManager::RegisterUIClass<FightMapViewUI>("FightMapViewUI");
  UIManager::RegisterUIClass<FightMapItemUI>("FightMapItemUI");
}
