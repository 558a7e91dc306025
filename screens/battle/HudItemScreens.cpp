// Registers the battle HUD's items: HP bars, the unit panel, terrain numbers, strategy and item rows.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/battle/GameHudItemUI.h"
#include "screens/battle/ItemItemUI.h"
#include "screens/battle/SkillItemUI.h"
#include "screens/battle/TileInfoItemUI.h"
#include "screens/battle/UnitInfoItemUI.h"

void RegisterHudItemScreens(GameHooks&) {
  UIManager::RegisterUIClass<GameHudItemUI>("GameHudItemUI");
  UIManager::RegisterUIClass<UnitInfoItemUI>("UnitInfoItemUI");
  UIManager::RegisterUIClass<TileInfoItemUI>("TileInfoItemUI");
  UIManager::RegisterUIClass<SkillItemUI>("SkillItemUI");
  UIManager::RegisterUIClass<ItemItemUI>("ItemItemUI");
}
