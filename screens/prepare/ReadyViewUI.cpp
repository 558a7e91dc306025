// The hero view of the preparation menu.
#include "screens/prepare/ReadyViewUI.h"

#include <string>

#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/InfoRules.h"
#include "screens/battle/InfoSkillItemUI.h"
#include "screens/prepare/ChangeEquipUI.h"
#include "screens/prepare/HeroViewRules.h"
#include "screens/prepare/ReadyHeroInfoItemUI.h"

namespace {

// Fills the preparation menu's sheet for one general: bars, stats, chart, equipment slots and
// strategies. OnDisplay rebuilds the row list and picks the first general; a tapped row calls
// SetNowHero. Both store nowSelectHero and call Refresh, which reads what the sheet shows from
// that record. The three tab toggles just switch pages that Refresh has already filled, and the
// buttons open pop-ups for the selected general. AutoGetComponents has to come before Init, which
// uses the found nodes as parents for its row pools.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

// Does nothing for a node that was not found, so one missing page does not stop the others from
// switching.
void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* page = object.Get()) page->SetActive(shown);
}

}  // namespace

void ReadyViewUI::AutoGetComponents() {
  readyTitle = AcquireComponent<engine::Text>("readyTitle_txt");
  readyView = AcquireComponent<engine::ScrollRect>("readyView_sr");
  info = AcquireGameObject("readyView_sr/Viewport/info_obj");
  heroName = AcquireComponent<engine::Text>("heroName_txt");
  lv = AcquireComponent<engine::Text>("lv_txt");
  type = AcquireComponent<engine::Text>("type_txt");
  weapon = AcquireComponent<engine::Text>("weapon_txt");
  arm = AcquireComponent<engine::Text>("arm_txt");
  hp = AcquireComponent<engine::Slider>("hp_Slider");
  hpTxt = AcquireComponent<engine::Text>("hp_Slider/hpTxt_txt");
  hpNum = AcquireComponent<engine::Text>("hp_Slider/hpNum_txt");
  mp = AcquireComponent<engine::Slider>("mp_Slider");
  mpTxt = AcquireComponent<engine::Text>("mp_Slider/mpTxt_txt");
  mpNum = AcquireComponent<engine::Text>("mp_Slider/mpNum_txt");
  exp = AcquireComponent<engine::Slider>("exp_Slider");
  expTxt = AcquireComponent<engine::Text>("exp_Slider/expTxt_txt");
  expNum = AcquireComponent<engine::Text>("exp_Slider/expNum_txt");
  weaponIcon = AcquireComponent<engine::Image>("weapon/weaponIcon_img");
  weaponName = AcquireComponent<engine::Text>("weapon/weaponName_txt");
  weaponLv = AcquireComponent<engine::Text>("weapon/weaponLv_txt");
  weaponChange = AcquireComponent<engine::Text>("weapon/weaponChange_txt");
  weaponShow = AcquireComponent<engine::Button>("weapon/weaponShow_btn");
  armorIcon = AcquireComponent<engine::Image>("armor/armorIcon_img");
  armorName = AcquireComponent<engine::Text>("armor/armorName_txt");
  armorLv = AcquireComponent<engine::Text>("armor/armorLv_txt");
  armorChange = AcquireComponent<engine::Text>("armor/armorChange_txt");
  armorShow = AcquireComponent<engine::Button>("armor/armorShow_btn");
  assistIcon = AcquireComponent<engine::Image>("assist/assistIcon_img");
  assistName = AcquireComponent<engine::Text>("assist/assistName_txt");
  assistLv = AcquireComponent<engine::Text>("assist/assistLv_txt");
  assistChange = AcquireComponent<engine::Text>("assist/assistChange_txt");
  assistShow = AcquireComponent<engine::Button>("assist/assistShow_btn");
  guo = AcquireComponent<engine::Button>("guo_btn");
  guoTxt = AcquireComponent<engine::Text>("guo_btn/guoTxt_txt");
  attributeTab = AcquireComponent<engine::Toggle>("attribute_tog");
  attributeTabTxt = AcquireComponent<engine::Text>("attribute_tog/attributeTxt_txt");
  bingzhong = AcquireComponent<engine::Toggle>("bingzhong_tog");
  bingzhongTxt = AcquireComponent<engine::Text>("bingzhong_tog/bingzhongTxt_txt");
  skill = AcquireComponent<engine::Toggle>("skill_tog");
  skillTxt = AcquireComponent<engine::Text>("skill_tog/skillTxt_txt");
  allInfo = AcquireGameObject("allInfo_obj");
  allInfoStats.Acquire(*this, [](InfoStat) { return std::string("allInfo_obj"); });
  bgongji = AcquireComponent<engine::Text>("bingInfo_obj/bgongji_txt");
  bgongjiNum = AcquireComponent<engine::Text>("bingInfo_obj/bgongjiNum_txt");
  bjingshen = AcquireComponent<engine::Text>("bingInfo_obj/bjingshen_txt");
  bjingshenNum = AcquireComponent<engine::Text>("bingInfo_obj/bjingshenNum_txt");
  bshiqi = AcquireComponent<engine::Text>("bingInfo_obj/bshiqi_txt");
  bshiqiNum = AcquireComponent<engine::Text>("bingInfo_obj/bshiqiNum_txt");
  bfangyu = AcquireComponent<engine::Text>("bingInfo_obj/bfangyu_txt");
  bfangyuNum = AcquireComponent<engine::Text>("bingInfo_obj/bfangyuNum_txt");
  bbaofa = AcquireComponent<engine::Text>("bingInfo_obj/bbaofa_txt");
  bbaofaNum = AcquireComponent<engine::Text>("bingInfo_obj/bbaofaNum_txt");
  byidong = AcquireComponent<engine::Text>("bingInfo_obj/byidong_txt");
  byidongNum = AcquireComponent<engine::Text>("bingInfo_obj/byidongNum_txt");
  wuweitui = AcquireComponent<RadarMap>("allInfo_obj/wuweitui_RadarMap");
  wuli = AcquireComponent<engine::Text>("allInfo_obj/wuweitui_RadarMap/wuli_txt");
  yunqi = AcquireComponent<engine::Text>("allInfo_obj/wuweitui_RadarMap/yunqi_txt");
  tongshuai = AcquireComponent<engine::Text>("allInfo_obj/wuweitui_RadarMap/tongshuai_txt");
  zhili = AcquireComponent<engine::Text>("allInfo_obj/wuweitui_RadarMap/zhili_txt");
  minjie = AcquireComponent<engine::Text>("allInfo_obj/wuweitui_RadarMap/minjie_txt");
  bingInfo = AcquireGameObject("bingInfo_obj");
  icon = AcquireComponent<engine::Image>("bingInfo_obj/icon_img");
  atkicon = AcquireComponent<engine::Image>("bingInfo_obj/atkicon_img");
  bingdes = AcquireComponent<engine::Text>("bingInfo_obj/bingdes_txt");
  unitSkillSr = AcquireComponent<engine::ScrollRect>("unitSkillSr_sr");
  unitSkill = AcquireGameObject("unitSkillSr_sr/Viewport/unitSkill_obj");
}

void ReadyViewUI::Init() {
  // The pools are created on the first call only, so a repeated Init renews the labels and keeps
  // the existing rows.
  if (!itemPool) {
    itemPool.emplace();
    itemPool->Init(kReadyHeroInfoItemUIPath, info.Get(), kPooledRows);
  }
  if (!skillItemPool) {
    skillItemPool.emplace();
    skillItemPool->Init(kInfoSkillItemUIPath, unitSkill.Get(), kPooledRows);
  }
  SetLabel(readyTitle, UITools::GetText(108));
  SetLabel(hpTxt, UITools::GetText(109));
  SetLabel(mpTxt, UITools::GetText(110));
  SetLabel(expTxt, UITools::GetText(111));
  allInfoStats.SetLabels();
  // The order of this array is the order of the text table: entry 0, bgongji, takes text 53 and
  // entry 5, byidong, takes text 58. A label moved here would get another stat's name.
  const std::array<engine::Text*, kStatCount> troopLabels = {bgongji.Get(), bjingshen.Get(), bshiqi.Get(),
                                                             bfangyu.Get(), bbaofa.Get(),    byidong.Get()};
  for (int stat = 0; stat < kStatCount; ++stat)
    if (troopLabels[stat]) troopLabels[stat]->text = UITools::GetText(53 + stat);
  for (const engine::Ref<engine::Text>* change : {&weaponChange, &armorChange, &assistChange})
    SetLabel(*change, UITools::GetText(112));
  SetLabel(attributeTabTxt, UITools::GetText(41));
  SetLabel(bingzhongTxt, UITools::GetText(42));
  SetLabel(skillTxt, UITools::GetText(45));
  SetLabel(guoTxt, UITools::GetText(314));
}

void ReadyViewUI::Events() {
  ButtonOnClickEvent(weaponShow.Get(), [this] { WeaponShowOnClick(); });
  ButtonOnClickEvent(armorShow.Get(), [this] { ArmorShowOnClick(); });
  ButtonOnClickEvent(assistShow.Get(), [this] { AssistShowOnClick(); });
  ToggleOnValueChangedEvent(attributeTab.Get(), [this](bool value) { ShowAttributes(value); });
  ToggleOnValueChangedEvent(bingzhong.Get(), [this](bool value) { ShowBingzhong(value); });
  ToggleOnValueChangedEvent(skill.Get(), [this](bool value) { ShowSkill(value); });
  ButtonOnClickEvent(guo.Get(), [this] { UseGuoOnClick(); });
}

void ReadyViewUI::OnDisplay(const UIArgs&) {
  // The sorted list is kept in shownGenerals because the row arguments below hold addresses of its
  // elements; with a local list they would dangle once this returns.
  shownGenerals = ByHeroNumber(DataCache::GetInstance().AllPlayerUnits());
  UIArgs rows;
  for (std::shared_ptr<InfoComponent>& general : shownGenerals) rows.push_back(UIArg(&general));
  if (itemPool) itemPool->SetData(rows);
  // front() has the lowest hero number. With an empty roster the selection is cleared and Refresh
  // returns at once.
  nowSelectHero = shownGenerals.empty() ? nullptr : shownGenerals.front();
  // Refresh comes after SetData since it marks the selected row by the unit each row has just
  // received.
  Refresh();
  if (attributeTab.Get()) attributeTab->SetIsOn(true);
  // The general list starts at its left end (0), the strategy list below at its top (1).
  if (engine::ScrollRect* list = readyView.Get()) list->SetHorizontalNormalizedPosition(0);
  if (engine::ScrollRect* list = unitSkillSr.Get()) list->SetVerticalNormalizedPosition(1);
}

void ReadyViewUI::SetNowHero(const std::shared_ptr<InfoComponent>& record) {
  nowSelectHero = record;
  Refresh();
}

void ReadyViewUI::Refresh() {
  InfoComponent* general = nowSelectHero.get();
  if (!general) return;
  const HeroInfoData& hero = general->hero;
  // A general may have no team, so the reads of team below are guarded: the type line then carries
  // the level without a team name, and the weapon and arm lines go blank.
  const TeamData* team = general->team;
  const DataCache& data = DataCache::GetInstance();
  UITools::SetIcon(icon.Get(), "Image/UnitAnim/Unit" + std::to_string(hero.numSAnim) + "/MOV-1");
  // Lights the mask of the selected general's row and puts out the others. The comparison is by
  // record address, so two generals with the same hero number are still told apart.
  if (itemPool)
    for (UIBaseItem* item : itemPool->GetItemList())
      if (auto* row = dynamic_cast<ReadyHeroInfoItemUI*>(item); row && row->selectMask)
        row->selectMask->SetActive(row->unit.get() == general);
  SetLabel(heroName, UITools::GetText(hero.name));
  const std::string level = UITools::GetText(4, {std::to_string(general->level)});
  SetLabel(lv, level);
  // The bars are set without notify, so drawing the sheet does not raise the sliders'
  // value-changed callbacks.
  if (hp.Get()) hp->SetValueWithoutNotify(BarFill(general->currentHPV, general->maxHP));
  SetLabel(hpNum, PointsText(general->currentHPV, general->maxHP));
  if (mp.Get()) mp->SetValueWithoutNotify(BarFill(general->currentMP, general->maxMP));
  SetLabel(mpNum, PointsText(general->currentMP, general->maxMP));
  if (exp.Get()) exp->SetValueWithoutNotify(ExpFill(general->currentExp));
  SetLabel(expNum, ExpText(general->currentExp));
  SetLabel(type, level + "  " + (team ? UITools::GetText(team->name) : ""));
  SetLabel(weapon, team ? data.StringByWeaponType(team->weaponType, 1) : "");
  SetLabel(arm, team ? data.StringByArmorType(team->armorType, 1) : "");
  allInfoStats.ShowCurrent(*general);
  // Texts 46 to 50 name force, intelligence, luck, command and agile, so luck is 48 and command
  // 49; kFruitKinds uses the same ids for the fruit pop-up.
  SetLabel(wuli, UITools::GetText(46) + " " + std::to_string(hero.force));
  SetLabel(zhili, UITools::GetText(47) + " " + std::to_string(hero.intelligence));
  SetLabel(yunqi, UITools::GetText(48) + " " + std::to_string(hero.luck));
  SetLabel(tongshuai, UITools::GetText(49) + " " + std::to_string(hero.command));
  SetLabel(minjie, UITools::GetText(50) + " " + std::to_string(hero.agile));
  if (RadarMap* chart = wuweitui.Get()) {
    // The chart takes its corners in the order of RadarValues, which differs from the label order
    // above: force is the first label but the last value. assign replaces the whole list, so no
    // value of the previous general remains.
    const std::array<float, 5> values = RadarValues(hero);
    chart->element.assign(values.begin(), values.end());
  }
  if (team) {
    SetLabel(bgongjiNum, DataCache::StringByAbilityLevel(team->attack));
    SetLabel(bjingshenNum, DataCache::StringByAbilityLevel(team->willpower));
    SetLabel(bshiqiNum, DataCache::StringByAbilityLevel(team->morale));
    SetLabel(bfangyuNum, DataCache::StringByAbilityLevel(team->defend));
    SetLabel(bbaofaNum, DataCache::StringByAbilityLevel(team->erupt));
    SetLabel(byidongNum, std::to_string(team->move));
    SetLabel(bingdes, UITools::GetText(team->dspt));
  }
  // The attack range is part of the image name: a range of 2 asks for HitArea2, so each range a
  // general can have needs its own image.
  UITools::SetIcon(atkicon.Get(), "Image/Others/HitEffArea/HitArea" + std::to_string(general->AttackRange()));
  ShowSlot(general->weapon, weaponIcon, weaponName, weaponLv);
  ShowSlot(general->armor, armorIcon, armorName, armorLv);
  ShowSlot(general->assist, assistIcon, assistName, assistLv);
  if (skillItemPool) {
    UIArgs magics;
    for (const MagicData* magic : general->GetMagicDatas()) magics.push_back(UIArg(magic));
    skillItemPool->SetData(magics);
  }
}

// Draws one equipment slot; Refresh calls it for weapon, armor and assist in turn. A slot counts
// as filled only when the piece exists and has its equipment row.
void ReadyViewUI::ShowSlot(const EquipmentUnitPtr& piece, const engine::Ref<engine::Image>& slotIcon,
                           const engine::Ref<engine::Text>& slotName, const engine::Ref<engine::Text>& slotLv) const {
  if (piece && piece->equipment) {
    SetLabel(slotName, UITools::GetText(piece->equipment->name));
    SetLabel(slotLv, EquipLevelText(*piece));
    UITools::SetIcon(slotIcon.Get(), ItemIconPath(*piece->equipment));
    return;
  }
  // An empty slot is overwritten in full, or the item of the general shown before would stay
  // visible.
  SetLabel(slotName, UITools::GetText(38));
  SetLabel(slotLv, "");
  UITools::SetIcon(slotIcon.Get(), kNoItemIconPath);
}

// Sets all three pages at once, so none keeps its state from an earlier tab. The strategy page is
// hidden through the scroll view's own object, which takes its content, unitSkill, with it.
void ReadyViewUI::ShowPages(bool attributes, bool troop, bool strategies) {
  ShowObject(allInfo, attributes);
  ShowObject(bingInfo, troop);
  if (engine::ScrollRect* list = unitSkillSr.Get()) list->gameObject()->SetActive(strategies);
}

// An on call shows its page alone: true gives (true, false, false). An off call gives (false,
// true, true), both other pages, which holds just until the newly chosen tab reports on. Going
// from attributes to skill ends with ShowSkill(true), giving (false, false, true), so the off call
// has to come before the on call.
void ReadyViewUI::ShowAttributes(bool value) { ShowPages(value, !value, !value); }

void ReadyViewUI::ShowBingzhong(bool value) { ShowPages(!value, value, !value); }

void ReadyViewUI::ShowSkill(bool value) { ShowPages(!value, !value, value); }

void ReadyViewUI::WeaponShowOnClick() { OpenChangeEquip(kTypeWeapon); }

void ReadyViewUI::ArmorShowOnClick() { OpenChangeEquip(kTypeArmor); }

void ReadyViewUI::AssistShowOnClick() { OpenChangeEquip(kTypeAssist); }

void ReadyViewUI::OpenChangeEquip(kItemType slot) {
  // Without a selected general, as with an empty roster, the slot buttons do nothing.
  if (!nowSelectHero) return;
  // The arguments go by position: first the general as a raw pointer, which does not keep the
  // record alive, then the slot as a plain int.
  UIManager::Instance().OpenPopUI(kChangeEquipUIPath, {UIArg(nowSelectHero.get()), UIArg(static_cast<int>(slot))});
}

void ReadyViewUI::UseGuoOnClick() {
  if (!nowSelectHero) return;
  // This pop-up is given the hero number, not a pointer to the record as the equipment pop-up is.
  UIManager::Instance().OpenPopUI(kUseGuoUIPath, {UIArg(nowSelectHero->hero.num)});
}
