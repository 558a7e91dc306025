// The equipment change pop-up.
#include "screens/prepare/ChangeEquipUI.h"

#include <string>

#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/prepare/ChangeEquipItemUI.h"
#include "screens/prepare/EquipInfoUI.h"

namespace {

// Compares the piece a general wears in one slot with a piece picked from the inventory, and
// changes what is worn. OnInit prepares the row pool and the column lists, then OnDisplay sets the
// general, slot and worn piece and calls Refresh. A tapped row sets nowSelectEu and refreshes
// again. Both halves are drawn by the same code through a Side, and SetColor then compares the
// numbers already on screen. The buttons change nowEu, pass it to the general through HeroEquip
// and ask UIManager for a redraw.
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// Two overloads: this one serves the raw pointers in a Side, the next one the panel's own
// references. A missing label is skipped.
void SetLabel(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) { SetLabel(label.Get(), text); }

engine::Color TintColor(ColumnTint tint) {
  switch (tint) {
    case ColumnTint::Green: return kGreen;
    case ColumnTint::Red: return kRed;
    // Whatever is neither green nor red, such as an even column, is drawn in the neutral white.
    default: return kWhite;
  }
}

// A shown value as a number; "-" and any other text count as 0.
std::optional<int> ShownNumber(const engine::Ref<engine::Text>& label) {
  const engine::Text* shown = label.Get();
  if (!shown) return std::nullopt;
  try {
    // stoi stops at the first character that is not a digit, so the count of used characters must
    // equal the length: "12" gives 12, while "12/30" uses 2 of 5 and gives no value. A lone "-"
    // throws and also ends as no value, as does a number too large for int.
    size_t used = 0;
    int value = std::stoi(shown->text, &used);
    if (used == shown->text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

void ChangeEquipUI::AutoGetComponents() {
  nowEquip = AcquireGameObject("nowEquip_obj");
  icon = AcquireComponent<engine::Image>("nowEquip_obj/icon_Image");
  nowTitle = AcquireComponent<engine::Text>("nowEquip_obj/nowTitle_txt");
  equipName = AcquireComponent<engine::Text>("nowEquip_obj/equipName_txt");
  equipLev = AcquireComponent<engine::Text>("nowEquip_obj/equipLev_txt");
  nowexp = AcquireComponent<engine::Slider>("nowEquip_obj/nowexp_Slider");
  nowexpTxt = AcquireComponent<engine::Text>("nowEquip_obj/nowexp_Slider/nowexpTxt_txt");
  nowexpNum = AcquireComponent<engine::Text>("nowEquip_obj/nowexp_Slider/nowexpNum_txt");
  // The eight stats come in pairs under one parent: the plain name is the caption, the name with
  // Num the value.
  const std::string column = "nowEquip_obj/column/";
  hp = AcquireComponent<engine::Text>(column + "hp_txt");
  hpNum = AcquireComponent<engine::Text>(column + "hpNum_txt");
  mp = AcquireComponent<engine::Text>(column + "mp_txt");
  mpNum = AcquireComponent<engine::Text>(column + "mpNum_txt");
  gongji = AcquireComponent<engine::Text>(column + "gongji_txt");
  gongjiNum = AcquireComponent<engine::Text>(column + "gongjiNum_txt");
  baofa = AcquireComponent<engine::Text>(column + "baofa_txt");
  baofaNum = AcquireComponent<engine::Text>(column + "baofaNum_txt");
  fangyu = AcquireComponent<engine::Text>(column + "fangyu_txt");
  fangyuNum = AcquireComponent<engine::Text>(column + "fangyuNum_txt");
  shiqi = AcquireComponent<engine::Text>(column + "shiqi_txt");
  shiqiNum = AcquireComponent<engine::Text>(column + "shiqiNum_txt");
  jingshen = AcquireComponent<engine::Text>(column + "jingshen_txt");
  jingshenNum = AcquireComponent<engine::Text>(column + "jingshenNum_txt");
  yidong = AcquireComponent<engine::Text>(column + "yidong_txt");
  yidongNum = AcquireComponent<engine::Text>(column + "yidongNum_txt");
  des = AcquireComponent<engine::Text>("nowEquip_obj/desback/des_txt");
  check = AcquireComponent<engine::Button>("nowEquip_obj/check_btn");
  checkTxt = AcquireComponent<engine::Text>("nowEquip_obj/check_btn/checkTxt_txt");
  unEq = AcquireComponent<engine::Button>("nowEquip_obj/unEq_btn");
  unEqTxt = AcquireComponent<engine::Text>("nowEquip_obj/unEq_btn/unEqTxt_txt");
  nowEq = AcquireComponent<engine::Text>("nowEquip_obj/nowEq_txt");

  selectEquip = AcquireGameObject("selectEquip_obj");
  selecticon = AcquireComponent<engine::Image>("selectEquip_obj/selecticon_Image");
  selectTitle = AcquireComponent<engine::Text>("selectEquip_obj/selectTitle_txt");
  selectequipName = AcquireComponent<engine::Text>("selectEquip_obj/selectequipName_txt");
  selectequipLev = AcquireComponent<engine::Text>("selectEquip_obj/selectequipLev_txt");
  selectexp = AcquireComponent<engine::Slider>("selectEquip_obj/selectexp_Slider");
  selectexpTxt = AcquireComponent<engine::Text>("selectEquip_obj/selectexp_Slider/selectexpTxt_txt");
  selectexpNum = AcquireComponent<engine::Text>("selectEquip_obj/selectexp_Slider/selectexpNum_txt");
  const std::string selectColumn = "selectEquip_obj/selectcolumn/";
  selecthp = AcquireComponent<engine::Text>(selectColumn + "selecthp_txt");
  selecthpNum = AcquireComponent<engine::Text>(selectColumn + "selecthpNum_txt");
  selectmp = AcquireComponent<engine::Text>(selectColumn + "selectmp_txt");
  selectmpNum = AcquireComponent<engine::Text>(selectColumn + "selectmpNum_txt");
  selectgongji = AcquireComponent<engine::Text>(selectColumn + "selectgongji_txt");
  selectgongjiNum = AcquireComponent<engine::Text>(selectColumn + "selectgongjiNum_txt");
  selectbaofa = AcquireComponent<engine::Text>(selectColumn + "selectbaofa_txt");
  selectbaofaNum = AcquireComponent<engine::Text>(selectColumn + "selectbaofaNum_txt");
  selectfangyu = AcquireComponent<engine::Text>(selectColumn + "selectfangyu_txt");
  selectfangyuNum = AcquireComponent<engine::Text>(selectColumn + "selectfangyuNum_txt");
  selectshiqi = AcquireComponent<engine::Text>(selectColumn + "selectshiqi_txt");
  selectshiqiNum = AcquireComponent<engine::Text>(selectColumn + "selectshiqiNum_txt");
  selectjingshen = AcquireComponent<engine::Text>(selectColumn + "selectjingshen_txt");
  selectjingshenNum = AcquireComponent<engine::Text>(selectColumn + "selectjingshenNum_txt");
  selectyidong = AcquireComponent<engine::Text>(selectColumn + "selectyidong_txt");
  selectyidongNum = AcquireComponent<engine::Text>(selectColumn + "selectyidongNum_txt");
  selectdes = AcquireComponent<engine::Text>("selectEquip_obj/selectdesback/selectdes_txt");
  selectcheck = AcquireComponent<engine::Button>("selectEquip_obj/selectcheck_btn");
  selectcheckTxt = AcquireComponent<engine::Text>("selectEquip_obj/selectcheck_btn/selectcheckTxt_txt");
  change = AcquireComponent<engine::Button>("selectEquip_obj/change_btn");
  changeTxt = AcquireComponent<engine::Text>("selectEquip_obj/change_btn/changeTxt_txt");
  selectEq = AcquireComponent<engine::Text>("selectEquip_obj/selectEq_txt");

  type = AcquireComponent<engine::Text>("type_txt");
  all = AcquireComponent<engine::ScrollRect>("all_sr");
  allEquip = AcquireGameObject("all_sr/Viewport/allEquip_obj");
  close = AcquireComponent<engine::Button>("close_btn");
}

void ChangeEquipUI::Events() {
  ButtonOnClickEvent(close.Get(), [this] { Close(); });
  ButtonOnClickEvent(check.Get(), [this] { CheckOnClick(); });
  ButtonOnClickEvent(change.Get(), [this] { ChangeOnClick(); });
  ButtonOnClickEvent(selectcheck.Get(), [this] { SelectCheckOnClick(); });
  ButtonOnClickEvent(unEq.Get(), [this] { UnEq(); });
}

void ChangeEquipUI::OnInit() {
  // The pool is created once; a second OnInit keeps the existing rows.
  if (!itemPool) {
    itemPool = std::make_unique<UIItemPool>();
    itemPool->Init(kChangeEquipItemUIPath, allEquip.Get(), 10);
  }
  // The order here is a contract: position n must match value n from EquipColumnsOf, caption n
  // below and the same position in selectText. Moving one entry alone would put a stat under the
  // wrong caption or compare unlike stats.
  nowText = {hpNum, mpNum, gongjiNum, baofaNum, fangyuNum, shiqiNum, jingshenNum, yidongNum};
  selectText = {selecthpNum,     selectmpNum,    selectgongjiNum,   selectbaofaNum,
                selectfangyuNum, selectshiqiNum, selectjingshenNum, selectyidongNum};
  const engine::Ref<engine::Text>* nowLabels[] = {&hp, &mp, &gongji, &baofa, &fangyu, &shiqi, &jingshen, &yidong};
  const engine::Ref<engine::Text>* selectLabels[] = {&selecthp,     &selectmp,    &selectgongji,   &selectbaofa,
                                                     &selectfangyu, &selectshiqi, &selectjingshen, &selectyidong};
  for (int column = 0; column < kEquipColumnCount; ++column) {
    // Captions are consecutive text numbers: column 0 takes text 84, column 2 takes 86 and column
    // 7 takes 91, written to both sides.
    std::string label = UITools::GetText(84 + column);
    SetLabel(*nowLabels[column], label);
    SetLabel(*selectLabels[column], label);
  }
  SetLabel(nowexpTxt, UITools::GetText(111));
  SetLabel(selectexpTxt, UITools::GetText(111));
  SetLabel(checkTxt, UITools::GetText(77));
  SetLabel(selectcheckTxt, UITools::GetText(77));
  SetLabel(unEqTxt, UITools::GetText(78));
  SetLabel(changeTxt, UITools::GetText(79));
  SetLabel(nowEq, UITools::GetText(212));
  SetLabel(selectEq, UITools::GetText(213));
}

void ChangeEquipUI::OnDisplay(const UIArgs& obj) {
  // Arguments are optional: without the first there is no general, and without the second the slot
  // reads as 0.
  nowHero = obj.size() > 0 ? obj[0].GetRecord<InfoComponent>() : nullptr;
  int slot = obj.size() > 1 ? obj[1].Get<int>() : 0;
  // Any slot other than armour or assist falls back to weapon. Slot 0, for instance, opens the
  // weapon list, and the next line logs it because the result differs from what was asked.
  currentItemType = slot == kTypeArmor ? kTypeArmor : slot == kTypeAssist ? kTypeAssist : kTypeWeapon;
  if (slot != currentItemType) engine::Log::Warning("ChangeEquipUI: unknown slot " + std::to_string(slot));
  nowEu = nullptr;
  if (nowHero) {
    // Takes the general's own pointer for the slot; it is null when nothing is worn, which later
    // hides the left half.
    nowEu = currentItemType == kTypeWeapon  ? nowHero->weapon
            : currentItemType == kTypeArmor ? nowHero->armor
                                            : nowHero->assist;
  } else {
    engine::Log::Warning("ChangeEquipUI: opened without a general");
  }
  SetLabel(type, UITools::GetText(currentItemType == kTypeWeapon ? 80 : currentItemType == kTypeArmor ? 81 : 82));
  // The team decides which pieces are offered, so without a general the list stays empty.
  teamData = nowHero ? nowHero->team : nullptr;
  // Cleared before Refresh so that a piece picked in an earlier opening, perhaps for another slot,
  // is not compared here.
  nowSelectEu = nullptr;
  Refresh();
  if (engine::ScrollRect* list = all.Get()) list->SetVerticalNormalizedPosition(1);
}

void ChangeEquipUI::Refresh() {
  std::vector<EquipmentUnitPtr> candidates;
  // Candidates are worked out again on each refresh, since equipping or taking off a piece can
  // change what the list should offer.
  if (teamData) {
    const Bag& bag = Bag::GetInstance();
    const std::vector<EquipmentUnitPtr>& units = currentItemType == kTypeWeapon  ? bag.weaponUnits
                                                 : currentItemType == kTypeArmor ? bag.armorUnits
                                                                                 : bag.assistUnits;
    candidates = ChangeCandidates(units, *teamData, currentItemType);
  }
  UIArgs rows;
  // Rows receive raw pointers, which outlive the local candidates because the bag holds the pieces
  // too. ChangeEquipItemUI::Show turns such a pointer back into the shared one.
  for (const EquipmentUnitPtr& unit : candidates) rows.emplace_back(unit.get());
  if (itemPool) itemPool->SetData(rows);
  // Both sides are reset before either is filled. ShowSide writes just the columns that have a
  // value, so without the reset a column would keep the number and tint of the piece shown before.
  InitNowAbility();
  InitSelectAbility();
  // The worn side must be filled before the picked one, because ShowSelectEuqip ends with
  // SetColor, which reads the texts of both sides.
  ShowNowEquip();
  ShowSelectEuqip();
}

ChangeEquipUI::Side ChangeEquipUI::NowSide() {
  // The fields follow the declaration order of Side. The struct holds raw widget pointers and a
  // reference to nowText, so it is built anew for each call and not kept.
  return {nowEquip.Get(), icon.Get(),      equipName.Get(), equipLev.Get(),
          nowexp.Get(),   nowexpNum.Get(), nowText,         des.Get()};
}

ChangeEquipUI::Side ChangeEquipUI::SelectSide() {
  return {selectEquip.Get(),  selecticon.Get(), selectequipName.Get(), selectequipLev.Get(), selectexp.Get(),
          selectexpNum.Get(), selectText,       selectdes.Get()};
}

void ChangeEquipUI::InitSide(const Side& side) {
  for (const engine::Ref<engine::Text>& value : side.values) {
    if (engine::Text* shown = value.Get()) {
      shown->text = "-";
      // White is restored too, because SetColor does nothing when one side is empty and would
      // leave old tints behind.
      shown->color = kWhite;
    }
  }
  SetLabel(side.effect, "-");
}

void ChangeEquipUI::InitNowAbility() { InitSide(NowSide()); }

void ChangeEquipUI::InitSelectAbility() { InitSide(SelectSide()); }

void ChangeEquipUI::ShowSide(const Side& side, const EquipmentUnitPtr& unit) {
  // An empty side is hidden as a whole, together with the buttons under it. That is why the change
  // button cannot be tapped before a piece is picked.
  if (!unit || !unit->equipment) {
    if (side.group) side.group->SetActive(false);
    return;
  }
  if (side.group) side.group->SetActive(true);
  const EquipmentData& item = *unit->equipment;
  UITools::SetIcon(side.icon, "Image/Others/Item/item" + std::to_string(item.numIcon));
  SetLabel(side.name, UITools::GetText(item.name));
  // The bar starts out full, which is what a piece at maximum level shows; other pieces replace
  // the value below.
  float fill = 1;
  if (unit->IsMaxLevel()) {
    SetLabel(side.level, UITools::GetText(83));
    SetLabel(side.expNum, UITools::GetText(83));
  } else {
    SetLabel(side.level, UITools::GetText(4, {std::to_string(unit->level)}));
    // Experience 30 of 120 reads "30/120".
    SetLabel(side.expNum, std::to_string(unit->exp) + "/" + std::to_string(unit->maxExp));
    fill = ExperienceFill(unit->exp, unit->maxExp);
  }
  if (side.bar) {
    // Sets the bar without raising its value-changed event, since this is a redraw and not a
    // player's input.
    side.bar->SetValueWithoutNotify(fill);
    // Assist items show neither bar nor level. The state is set both ways, so the bar returns when
    // the panel next opens for a weapon or armour.
    side.bar->gameObject()->SetActive(currentItemType != kTypeAssist);
  }
  // Must stay after the branch above, which has already written a level.
  if (currentItemType == kTypeAssist) SetLabel(side.level, "");

  EquipColumnValues values = EquipColumnsOf(*unit, currentItemType);
  // Bounded by the list's size as well, so a list not yet filled by OnInit is not read past its
  // end. A column without a value keeps the "-" from InitSide.
  for (int column = 0; column < kEquipColumnCount && column < static_cast<int>(side.values.size()); ++column)
    if (values[column]) SetLabel(side.values[column], std::to_string(*values[column]));
  SetLabel(side.effect, CodeText(DataCache::GetInstance().constantEquipEffectCode, item.numEffect, "the effect codes"));
}

void ChangeEquipUI::ShowNowEquip() { ShowSide(NowSide(), nowEu); }

void ChangeEquipUI::ShowSelectEuqip() {
  ShowSide(SelectSide(), nowSelectEu);
  // Tints depend on both sides, so they are set once the picked side's numbers are in place.
  SetColor();
}

void ChangeEquipUI::SetColor() {
  // With just one piece there is nothing to compare, and the columns keep the white from InitSide.
  if (!nowEu || !nowSelectEu) return;
  for (size_t column = 0; column < nowText.size() && column < selectText.size(); ++column) {
    // Compares the displayed texts, not the pieces, so a change to how values are written, such as
    // adding a unit, would stop ShownNumber from reading them. With "-" on the worn side and "12"
    // on the picked one, CompareColumn receives no value and 12.
    ColumnTints tints = CompareColumn(ShownNumber(nowText[column]), ShownNumber(selectText[column]));
    if (engine::Text* shown = nowText[column].Get()) shown->color = TintColor(tints.now);
    if (engine::Text* shown = selectText[column].Get()) shown->color = TintColor(tints.picked);
  }
}

void ChangeEquipUI::OpenDetails(const EquipmentUnitPtr& unit) {
  if (!unit || !unit->equipment) return;
  // A piece at maximum level sends kMaxLevelExp in place of its own experience, so the details
  // pop-up gets that marker through the same argument.
  UIManager::Instance().OpenPopUI(
      kEquipInfoUIPath,
      {UIArg(unit->equipment), UIArg(unit->IsMaxLevel() ? EquipInfoUI::kMaxLevelExp : unit->exp), UIArg(unit->level)});
}

void ChangeEquipUI::CheckOnClick() { OpenDetails(nowEu); }

void ChangeEquipUI::SelectCheckOnClick() { OpenDetails(nowSelectEu); }

void ChangeEquipUI::UnEq() {
  AudioEngine::GetInstance().PlayEffect("Se9");
  // HeroEquip passes nowEu on as the slot's new content, so null here means taking the piece off.
  // The picked piece is left alone and stays on show.
  nowEu = nullptr;
  HeroEquip();
  UIManager::Instance().RefreshActiveUI();
}

void ChangeEquipUI::ChangeOnClick() {
  AudioEngine::GetInstance().PlayEffect("Se9");
  // The order matters: the picked piece moves to nowEu before nowSelectEu is cleared, and
  // HeroEquip runs after both. Clearing first would pass null and take the worn piece off, as UnEq
  // does.
  nowEu = nowSelectEu;
  nowSelectEu = nullptr;
  HeroEquip();
  // The panel does not redraw itself here; list, sides and tints follow from the manager's
  // refresh.
  UIManager::Instance().RefreshActiveUI();
}

void ChangeEquipUI::HeroEquip() {
  if (!nowHero) return;
  // The slot chooses the call, so nowEu must be a piece of currentItemType's kind or null.
  // OnDisplay and the bag list chosen in Refresh keep the two in step.
  switch (currentItemType) {
    case kTypeWeapon: nowHero->EquipWeaponWithBag(nowEu); break;
    case kTypeArmor: nowHero->EquipArmorWithBag(nowEu); break;
    case kTypeAssist: nowHero->EquipAssistWithBag(nowEu); break;
    default: break;
  }
}
