// Registers the unit information views and their rows.
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "screens/ScreenFamilies.h"
#include "screens/battle/AbilityViewUI.h"
#include "screens/battle/ArmsViewUI.h"
#include "screens/battle/EquipViewUI.h"
#include "screens/battle/HeroInfoItemUI.h"
#include "screens/battle/InfoSkillItemUI.h"
#include "screens/battle/InfoViewUI.h"
#include "screens/battle/SkillInfoUI.h"
#include "screens/battle/SkillViewUI.h"
#include "screens/battle/SubInfoViewUI.h"

// Each class is registered under its own name as a string, the same word that ends the rows'
// prefab paths, such as Prefab/UI/HeroInfoItemUI. The compiler doesn't check the string against
// the type, so a rename has to change both. The hooks argument isn't used.
void RegisterInfoScreens(GameHooks& hooks) {
  UIManager::RegisterUIClass<SkillInfoUI>("SkillInfoUI");
  UIManager::RegisterUIClass<InfoSkillItemUI>("InfoSkillItemUI");
  UIManager::RegisterUIClass<SkillViewUI>("SkillViewUI");
  UIManager::RegisterUIClass<EquipViewUI>("EquipViewUI");
  UIManager::RegisterUIClass<AbilityViewUI>("AbilityViewUI");
  UIManager::RegisterUIClass<ArmsViewUI>("ArmsViewUI");
  UIManager::RegisterUIClass<SubInfoViewUI>("SubInfoViewUI");
  UIManager::RegisterUIClass<HeroInfoItemUI>("HeroInfoItemUI");
  UIManager::RegisterUIClass<InfoViewUI>("InfoViewUI");
}
