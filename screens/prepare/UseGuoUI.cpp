// The fruit pop-up.
#include "screens/prepare/UseGuoUI.h"

#include <string>

#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"

namespace {

// Runs the pop-up that feeds fruits to one general. OnDisplay turns the hero number into the
// shared roster record, Refresh draws the fruit counts and the general's stats, and each fruit
// button leads to Feed, which changes the record and the bag and then redraws. The loops walk the
// kFruitKinds table, and WidgetsOf ties each stat to its group of widgets. Because the record is
// shared with the roster, a fed stat is visible outside the pop-up at once.
void SetLabel(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void UseGuoUI::AutoGetComponents() {
  close = AcquireComponent<engine::Button>("close_btn");
  title = AcquireComponent<engine::Text>("Image/title_txt");
  heroHead = AcquireComponent<engine::Image>("Image/heroHead_img");
  heroName = AcquireComponent<engine::Text>("Image/heroName_txt");
  wuli = AcquireComponent<engine::Button>("Image/wuli_btn");
  wnTxt = AcquireComponent<engine::Text>("Image/wuli_btn/wnTxt_txt");
  wuliTxt = AcquireComponent<engine::Text>("Image/wuli_btn/wuliTxt_txt");
  wbTxt = AcquireComponent<engine::Text>("Image/wuli_btn/wbTxt_txt");
  wln = AcquireComponent<engine::Text>("Image/wln_txt");
  zhili = AcquireComponent<engine::Button>("Image/zhili_btn");
  znTxt = AcquireComponent<engine::Text>("Image/zhili_btn/znTxt_txt");
  zhiliTxt = AcquireComponent<engine::Text>("Image/zhili_btn/zhiliTxt_txt");
  zb = AcquireComponent<engine::Text>("Image/zhili_btn/zb_txt");
  zln = AcquireComponent<engine::Text>("Image/zln_txt");
  tongshuai = AcquireComponent<engine::Button>("Image/tongshuai_btn");
  tnTxt = AcquireComponent<engine::Text>("Image/tongshuai_btn/tnTxt_txt");
  tongshuaiTxt = AcquireComponent<engine::Text>("Image/tongshuai_btn/tongshuaiTxt_txt");
  tb = AcquireComponent<engine::Text>("Image/tongshuai_btn/tb_txt");
  tsn = AcquireComponent<engine::Text>("Image/tsn_txt");
  minjie = AcquireComponent<engine::Button>("Image/minjie_btn");
  mnTxt = AcquireComponent<engine::Text>("Image/minjie_btn/mnTxt_txt");
  minjieTxt = AcquireComponent<engine::Text>("Image/minjie_btn/minjieTxt_txt");
  mb = AcquireComponent<engine::Text>("Image/minjie_btn/mb_txt");
  mjn = AcquireComponent<engine::Text>("Image/mjn_txt");
  yunqi = AcquireComponent<engine::Button>("Image/yunqi_btn");
  ynTxt = AcquireComponent<engine::Text>("Image/yunqi_btn/ynTxt_txt");
  yunqiTxt = AcquireComponent<engine::Text>("Image/yunqi_btn/yunqiTxt_txt");
  yb = AcquireComponent<engine::Text>("Image/yunqi_btn/yb_txt");
  yqn = AcquireComponent<engine::Text>("Image/yqn_txt");
}

void UseGuoUI::Events() {
  // Goes through the class's own Close, so the button also refreshes the other active panels.
  ButtonOnClickEvent(close.Get(), [this] { Close(); });
  ButtonOnClickEvent(wuli.Get(), [this] { WuliOnClick(); });
  ButtonOnClickEvent(zhili.Get(), [this] { ZhiliOnClick(); });
  ButtonOnClickEvent(tongshuai.Get(), [this] { TongshuaiOnClick(); });
  ButtonOnClickEvent(minjie.Get(), [this] { MinjieOnClick(); });
  ButtonOnClickEvent(yunqi.Get(), [this] { YunqiOnClick(); });
}

void UseGuoUI::OnInit() {
  SetLabel(title.Get(), UITools::GetText(312));
  // The same caption text serves all the fruit buttons.
  for (const FruitKind& kind : kFruitKinds) SetLabel(WidgetsOf(kind.stat).caption, UITools::GetText(313));
}

void UseGuoUI::OnDisplay(const UIArgs& obj) {
  // A missing argument or one that is not an int becomes -1 and goes through the same look-up as
  // any other number.
  const int heroNum = !obj.empty() && obj[0].Is<int>() ? obj[0].Get<int>() : -1;
  // Assigned before the test, so a failed look-up also drops the general of an earlier display,
  // and Feed cannot change the wrong one.
  info = DataCache::GetInstance().UnitInfoWithNum(heroNum);
  if (!info) {
    engine::Log::Warning("UseGuoUI: no general with hero number " + std::to_string(heroNum));
    Close();
    // The lines below dereference the record, so the method has to stop after closing.
    return;
  }
  // The head number completes the path: 12 gives "Image/Others/Head/Head12".
  UITools::SetIcon(heroHead.Get(), "Image/Others/Head/Head" + std::to_string(info->hero.numHead));
  SetLabel(heroName.Get(), UITools::GetText(info->hero.name));
}

void UseGuoUI::Refresh() {
  const DataCache& data = DataCache::GetInstance();
  const Bag& bag = Bag::GetInstance();
  // This pass needs no general, so counts, names and button states are drawn even when no record
  // is set.
  for (const FruitKind& kind : kFruitKinds) {
    const FruitWidgets widgets = WidgetsOf(kind.stat);
    const EquipmentData* fruit = data.SundryWithNum(kind.sundryNum);
    // A fruit without a table row counts as none held, which blanks its name and disables its
    // button.
    const int count = fruit ? bag.SundryNum(fruit) : 0;
    SetLabel(widgets.count, FruitCountText(count));
    SetLabel(widgets.name, fruit ? UITools::GetText(fruit->name) : "");
    if (widgets.button) widgets.button->interactable = count != 0;
  }
  // The stat lines read the hero copy, so they are left as they are without a general.
  if (!info) return;
  for (const FruitKind& kind : kFruitKinds)
    SetLabel(WidgetsOf(kind.stat).statLine,
             FruitStatLine(UITools::GetText(kind.labelText), HeroStat(info->hero, kind.stat)));
}

void UseGuoUI::Close() {
  // The qualified call runs the base class's closing; an unqualified one would call this override
  // again without end. The other panels are refreshed only after it.
  UIBase::Close();
  UIManager::Instance().RefreshActiveUI();
}

UseGuoUI::FruitWidgets UseGuoUI::WidgetsOf(FruitStat stat) const {
  // The values follow the member order of FruitWidgets: button, count, name, caption, stat line.
  // The four texts share one type, so a swapped pair would still compile and put text on the wrong
  // label.
  switch (stat) {
    case FruitStat::kIntelligence: return {zhili.Get(), znTxt.Get(), zhiliTxt.Get(), zb.Get(), zln.Get()};
    case FruitStat::kCommand: return {tongshuai.Get(), tnTxt.Get(), tongshuaiTxt.Get(), tb.Get(), tsn.Get()};
    case FruitStat::kAgile: return {minjie.Get(), mnTxt.Get(), minjieTxt.Get(), mb.Get(), mjn.Get()};
    case FruitStat::kLuck: return {yunqi.Get(), ynTxt.Get(), yunqiTxt.Get(), yb.Get(), yqn.Get()};
    // Force leaves the switch for the return below, which also gives the function a result for a
    // value outside the listed stats.
    case FruitStat::kForce: break;
  }
  return {wuli.Get(), wnTxt.Get(), wuliTxt.Get(), wbTxt.Get(), wln.Get()};
}

void UseGuoUI::Feed(FruitStat stat) {
  const EquipmentData* fruit = DataCache::GetInstance().SundryWithNum(FruitKindOf(stat).sundryNum);
  Bag& bag = Bag::GetInstance();
  // All conditions are tested before anything changes, so a refused feeding neither raises the
  // stat nor uses up a fruit. The count is read afresh here and does not rely on the button being
  // disabled.
  if (!info || !fruit || bag.SundryNum(fruit) <= 0) return;
  // A reference into the general's hero copy, so the assignment below writes straight to the
  // roster record.
  int& value = HeroStat(info->hero, stat);
  value = FedStat(value, fruit->valueEffect);
  // Runs after the stat is written, so the abilities are refreshed with the new value in place.
  info->RefreshAbility();
  bag.UseSundry(fruit->num);
  // Redraws after the fruit is used, so feeding the last one shows a count of zero and disables
  // its button.
  Refresh();
}
