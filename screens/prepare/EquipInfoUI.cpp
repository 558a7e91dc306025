// The item detail card.
#include "screens/prepare/EquipInfoUI.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/InfoRules.h"
#include "screens/prepare/EquipRules.h"

namespace {

// Fills a read-only card from the arguments the caller passes: an item record, then optional
// experience and level. AutoGetComponents looks up the widgets, Events wires the close button to
// them, and OnDisplay writes the texts. OnDisplay first sets the parts common to all kinds, then
// splits: weapons and armour get level, experience, troop types and a computed ability, while
// other kinds hide the bar. The arithmetic and the code lookups come from EquipRules.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

void EquipInfoUI::AutoGetComponents() {
  close = AcquireComponent<engine::Button>("close_btn");
  eqName = AcquireComponent<engine::Text>("back/eqName_txt");
  eqLv = AcquireComponent<engine::Text>("back/eqLv_txt");
  icon = AcquireComponent<engine::Image>("back/icon_Image");
  exp = AcquireComponent<engine::Slider>("back/exp_Slider");
  expTxt = AcquireComponent<engine::Text>("back/exp_Slider/expTxt_txt");
  zhonglei = AcquireComponent<engine::Text>("back/zhonglei_txt");
  jiage = AcquireComponent<engine::Text>("back/jiage_txt");
  nengli = AcquireComponent<engine::Text>("back/nengli_txt");
  teshu = AcquireComponent<engine::Text>("back/teshu_txt");
  bingzhong = AcquireComponent<engine::Text>("back/bingzhong_txt");
  des = AcquireComponent<engine::Text>("back/des_txt");
}

void EquipInfoUI::Events() {
  ButtonOnClickEvent(close.Get(), [this] { Close(); });
}

// Experience defaults to 0 and level to 1 when the caller leaves them out. Without an item it
// returns before touching any widget, so the card keeps its former texts.
void EquipInfoUI::OnDisplay(const UIArgs& obj) {
  const EquipmentData* item = obj.size() > 0 ? obj[0].GetRecord<EquipmentData>() : nullptr;
  if (!item) {
    engine::Log::Warning("EquipInfoUI: opened without an item");
    return;
  }
  int experience = obj.size() > 1 ? obj[1].Get<int>() : 0;
  int level = obj.size() > 2 ? obj[2].Get<int>() : 1;
  const DataCache& data = DataCache::GetInstance();
  const kItemType kind = static_cast<kItemType>(item->itemType);

  SetLabel(eqName, UITools::GetText(item->name));
  UITools::SetIcon(icon.Get(), ItemIconPath(*item));
  SetLabel(jiage, UITools::GetText(96, {item->price > 0 ? std::to_string(item->price) : UITools::GetText(97)}));
  std::string effect = CodeText(data.constantEquipEffectCode, item->numEffect, "the effect codes");
  // Only sundries show the size of their effect, and only a positive one: a valueEffect of 20
  // appends "+20".
  if (kind == kTypeSundry && item->valueEffect > 0) effect += "+" + std::to_string(item->valueEffect);
  SetLabel(teshu, UITools::GetText(98, {effect}));
  SetLabel(des, UITools::GetText(item->dspt));

  engine::GameObject* bar = exp.Get() ? exp->gameObject() : nullptr;
  if (kind == kTypeWeapon || kind == kTypeArmor) {
    if (bar) bar->SetActive(true);
    // 999 is a marker rather than an amount: the bar is set full and both labels show text 83, so
    // the level argument goes unshown.
    if (experience == kMaxLevelExp) {
      if (exp.Get()) exp->SetValueWithoutNotify(1);
      SetLabel(eqLv, UITools::GetText(83));
      SetLabel(expTxt, UITools::GetText(83));
    } else {
      // 35 experience fills 0.35 of the bar and reads "35/100". The slider is set without
      // notifying its listeners.
      if (exp.Get()) exp->SetValueWithoutNotify(ExperienceFill(experience, 100));
      SetLabel(expTxt, std::to_string(experience) + "/100");
      SetLabel(eqLv, UITools::GetText(4, {std::to_string(level)}));
    }
    std::vector<std::string> names;
    for (int troopType : TroopTypesFor(data.teamList, kind, item->type))
      names.push_back(CodeText(data.constantTeamTypeCode, troopType, "the troop type codes"));
    SetLabel(bingzhong, UITools::GetText(100, {JoinNames(names)}));
    const auto& kindNames = kind == kTypeWeapon ? data.constantWeaponType : data.constantArmorType;
    SetLabel(zhonglei, UITools::GetText(93, {CodeText(kindNames, item->type, "the kind codes")}));
    // Armour is tested first, so the willpower check decides only between texts 6 and 7 for
    // weapons.
    int abilityText = kind == kTypeArmor ? 8 : AbilityIsWillpower(*item) ? 6 : 7;
    SetLabel(nengli,
             UITools::GetText(101) + UITools::GetText(abilityText) + std::to_string(DetailAbility(*item, level)));
    return;
  }
  // Hiding the slider also hides expTxt, its child, so that label needs no clearing; eqLv sits
  // outside it and does.
  if (bar) bar->SetActive(false);
  SetLabel(eqLv, "");
  if (kind == kTypeAssist) {
    SetLabel(bingzhong,
             UITools::GetText(100, {CodeText(data.constantTeamTypeCode, item->teamEnable, "the troop type codes")}));
    SetLabel(zhonglei, UITools::GetText(94));
  } else {
    SetLabel(bingzhong, "");
    SetLabel(zhonglei, UITools::GetText(95));
  }
  SetLabel(nengli, UITools::GetText(101) + UITools::GetText(38));
}
