/*
 * Finds the troop tab's widgets, writes the fixed captions once in Init, and fills in the rest
 * from a unit's team data on each Show. AutoGetComponents has to run first: the other two write
 * through the references it stores, and SetLabel silently skips an empty one.
 */
#include "screens/battle/ArmsViewUI.h"

#include <string>

#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

void ArmsViewUI::AutoGetComponents() {
  icon = AcquireComponent<engine::Image>("icon_img");
  stats.Acquire(*this, [](InfoStat) { return std::string(); });
  bingzhongTitle = AcquireComponent<engine::Text>("bingzhongTitle_txt");
  bingzhong = AcquireComponent<engine::Text>("bingzhong_txt");
  fanwei = AcquireComponent<engine::Text>("fanwei_txt");
  fanweiIcon = AcquireComponent<engine::Image>("fanweiIcon_img");
  type = AcquireComponent<engine::Text>("type_txt");
  weapon = AcquireComponent<engine::Text>("weapon_txt");
  arm = AcquireComponent<engine::Text>("arm_txt");
}

void ArmsViewUI::Init() {
  stats.SetLabels();
  SetLabel(bingzhongTitle, UITools::GetText(59));
  SetLabel(fanwei, UITools::GetText(60));
  SetLabel(type, UITools::GetText(61));
}

// Without info or a team it returns before touching a widget, so the tab keeps what it showed for
// the previous unit.
void ArmsViewUI::Show(const Unit& unit) const {
  const InfoComponent* info = unit.info.get();
  const TeamData* team = info ? info->team : nullptr;
  if (!team) return;
  const DataCache& data = DataCache::GetInstance();
  UITools::SetIcon(icon.Get(), "Image/UnitAnim/Unit" + std::to_string(unit.GetNumSAnim()) + "/MOV-1");
  // Five stats appear as the grade text of the team's levels, while move below is written as a
  // plain number.
  SetLabel(stats.gongjiNum, DataCache::StringByAbilityLevel(team->attack));
  SetLabel(stats.fangyuNum, DataCache::StringByAbilityLevel(team->defend));
  SetLabel(stats.jingshenNum, DataCache::StringByAbilityLevel(team->willpower));
  SetLabel(stats.shiqiNum, DataCache::StringByAbilityLevel(team->morale));
  SetLabel(stats.baofaNum, DataCache::StringByAbilityLevel(team->erupt));
  SetLabel(stats.yidongNum, std::to_string(team->move));
  SetLabel(bingzhong, UITools::GetText(team->dspt));
  SetLabel(weapon, data.StringByWeaponType(team->weaponType, 0));
  SetLabel(arm, data.StringByArmorType(team->armorType, 0));
  // The range number is part of the picture's name: a range of 3 loads HitArea3, so each range in
  // use needs its own picture.
  UITools::SetIcon(fanweiIcon.Get(), "Image/Others/HitEffArea/HitArea" + std::to_string(info->AttackRange()));
}
