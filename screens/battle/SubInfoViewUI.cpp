#include "screens/battle/SubInfoViewUI.h"

#include <string>

#include "battle/BattleEnums.h"
#include "foundation/ui/UITools.h"

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

void SubInfoViewUI::AutoGetComponents() {
  stats.Acquire(*this, [](InfoStat stat) { return "back" + std::to_string(stat + 1); });
  wuweitui = AcquireComponent<RadarMap>("wuweitui_RadarMap");
  wuli = AcquireComponent<engine::Text>("wuweitui_RadarMap/wuli_txt");
  yunqi = AcquireComponent<engine::Text>("wuweitui_RadarMap/yunqi_txt");
  tongshuai = AcquireComponent<engine::Text>("wuweitui_RadarMap/tongshuai_txt");
  zhili = AcquireComponent<engine::Text>("wuweitui_RadarMap/zhili_txt");
  minjie = AcquireComponent<engine::Text>("wuweitui_RadarMap/minjie_txt");
  liezhuanTitle = AcquireComponent<engine::Text>("liezhuanTitle_txt");
  tuichuTitle = AcquireComponent<engine::Text>("tuichuTitle_txt");
  liezhuan = AcquireComponent<engine::Text>("liezhuan_txt");
}

void SubInfoViewUI::Init() {
  stats.SetLabels();
  SetLabel(liezhuanTitle, UITools::GetText(52));
}

void SubInfoViewUI::Show(const Unit& unit) const {
  const InfoComponent* info = unit.info.get();
  if (!info) return;
  stats.ShowCurrent(*info);
  SetLabel(tuichuTitle, unit.owner == OwnerPlayer
                            ? UITools::GetText(51, {std::to_string(info->fightNum), std::to_string(info->exitNum)})
                            : "");
  const HeroInfoData& hero = info->hero;
  SetLabel(wuli, UITools::GetText(46) + " " + std::to_string(hero.force));
  SetLabel(zhili, UITools::GetText(47) + " " + std::to_string(hero.intelligence));
  SetLabel(yunqi, UITools::GetText(48) + " " + std::to_string(hero.luck));
  SetLabel(tongshuai, UITools::GetText(49) + " " + std::to_string(hero.command));
  SetLabel(minjie, UITools::GetText(50) + " " + std::to_string(hero.agile));
  if (RadarMap* chart = wuweitui.Get())
    chart->element = {static_cast<float>(hero.luck), static_cast<float>(hero.command),
                      static_cast<float>(hero.intelligence), static_cast<float>(hero.agile),
                      static_cast<float>(hero.force)};
  SetLabel(liezhuan, UITools::GetText(hero.dspt));
}
