// The unit view of the battle information menu.
#include "screens/battle/InfoViewUI.h"

#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "engine/Log.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/ui/UITools.h"
#include "screens/ViewHosting.h"
#include "screens/battle/HeroInfoItemUI.h"
#include "screens/battle/InfoRules.h"

namespace {

// Fills the unit page of the battle menu for one side. OnDisplay turns the battle map's units into
// pool rows and selects the first one, or calls ShowNobody when there are none. The selection
// lives in nowSelectHero and the open tab in curType: SetNowHero changes the first, ShowSubView
// the second, and Refresh redraws the header from the selection. AutoGetComponents has to run
// before Events and Init, because both read the references it looks up.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

// Activates the view that equals shown and deactivates the others. Passing null hides them all,
// because missing views are skipped and no remaining pointer equals null.
void ShowOnly(engine::Component* shown, const std::array<engine::Component*, 5>& views) {
  for (engine::Component* view : views)
    if (view) view->gameObject()->SetActive(view == shown);
}

}  // namespace

// Each path must match the node names of the prefab. The captions and numbers of the bars and tabs
// are looked up beneath their slider or toggle, so moving such a node means changing its path here
// too.
void InfoViewUI::AutoGetComponents() {
  infoTitle = AcquireComponent<engine::Text>("infoTitle_txt");
  infoView = AcquireComponent<engine::ScrollRect>("infoView_sr");
  info = AcquireGameObject("infoView_sr/Viewport/info_obj");
  heroName = AcquireComponent<engine::Text>("heroName_txt");
  lv = AcquireComponent<engine::Text>("lv_txt");
  type = AcquireComponent<engine::Text>("type_txt");
  hp = AcquireComponent<engine::Slider>("hp_Slider");
  hpTxt = AcquireComponent<engine::Text>("hp_Slider/hpTxt_txt");
  hpNum = AcquireComponent<engine::Text>("hp_Slider/hpNum_txt");
  mp = AcquireComponent<engine::Slider>("mp_Slider");
  mpTxt = AcquireComponent<engine::Text>("mp_Slider/mpTxt_txt");
  mpNum = AcquireComponent<engine::Text>("mp_Slider/mpNum_txt");
  exp = AcquireComponent<engine::Slider>("exp_Slider");
  expTxt = AcquireComponent<engine::Text>("exp_Slider/expTxt_txt");
  expNum = AcquireComponent<engine::Text>("exp_Slider/expNum_txt");
  stateTitle = AcquireComponent<engine::Text>("stateTitle_txt");
  state = AcquireComponent<engine::Text>("state_txt");
  subInfo = AcquireComponent<engine::Toggle>("subInfo/subInfo_tog");
  subInfoTxt = AcquireComponent<engine::Text>("subInfo/subInfo_tog/subInfoTxt_txt");
  ability = AcquireComponent<engine::Toggle>("subInfo/ability_tog");
  abilityTxt = AcquireComponent<engine::Text>("subInfo/ability_tog/abilityTxt_txt");
  arms = AcquireComponent<engine::Toggle>("subInfo/arms_tog");
  armsTxt = AcquireComponent<engine::Text>("subInfo/arms_tog/armsTxt_txt");
  equip = AcquireComponent<engine::Toggle>("subInfo/equip_tog");
  equipTxt = AcquireComponent<engine::Text>("subInfo/equip_tog/equipTxt_txt");
  skill = AcquireComponent<engine::Toggle>("subInfo/skill_tog");
  skillTxt = AcquireComponent<engine::Text>("subInfo/skill_tog/skillTxt_txt");
  find = AcquireComponent<engine::Button>("find_btn");
  findTxt = AcquireComponent<engine::Text>("find_btn/findTxt_txt");
  subInfoViewUI = AttachView<SubInfoViewUI>(*this, "SubInfoViewUI");
  armsViewUI = AttachView<ArmsViewUI>(*this, "ArmsViewUI");
  abilityViewUI = AttachView<AbilityViewUI>(*this, "AbilityViewUI");
  equipViewUI = AttachView<EquipViewUI>(*this, "EquipViewUI");
  skillViewUI = AttachView<SkillViewUI>(*this, "SkillViewUI");
}

void InfoViewUI::Events() {
  for (UIViewBase* view : std::array<UIViewBase*, 5>{subInfoViewUI.Get(), armsViewUI.Get(), abilityViewUI.Get(),
                                                     equipViewUI.Get(), skillViewUI.Get()})
    if (view) view->Events();
  // Pairs each tab's toggle with the value that ShowSubView switches on; the arms toggle goes with
  // kSubMenuTypeTeam and the skill toggle with kSubMenuTypeMagic. A further tab needs an entry
  // here as well as a case in ShowSubView.
  const std::array<std::pair<engine::Toggle*, kSubMenuType>, 5> toggles = {{{subInfo.Get(), kSubMenuTypeLegend},
                                                                            {arms.Get(), kSubMenuTypeTeam},
                                                                            {ability.Get(), kSubMenuTypeAbility},
                                                                            {equip.Get(), kSubMenuTypeEquipment},
                                                                            {skill.Get(), kSubMenuTypeMagic}}};
  // The init capture gives each handler its own copy of menuType, since a C++17 lambda cannot
  // capture a structured binding by name. The handler passes on both states of the toggle, and
  // ShowSubView drops the "off" one.
  for (const auto& [toggle, menuType] : toggles)
    ToggleOnValueChangedEvent(toggle, [this, menuType = menuType](bool on) { ShowSubView(menuType, on); });
}

void InfoViewUI::Init() {
  for (UIViewBase* view : std::array<UIViewBase*, 5>{subInfoViewUI.Get(), armsViewUI.Get(), abilityViewUI.Get(),
                                                     equipViewUI.Get(), skillViewUI.Get()})
    if (view) view->Init();
  // The flag keeps a second Init from setting up the pool again, while the captions below are
  // rewritten on each call.
  if (!poolMade_) {
    poolMade_ = true;
    itemPool.Init(kHeroInfoItemUIPath, info.Get(), kPooledRows);
  }
  SetLabel(infoTitle, UITools::GetText(12));
  SetLabel(hpTxt, UITools::GetText(109));
  SetLabel(mpTxt, UITools::GetText(110));
  SetLabel(expTxt, UITools::GetText(111));
  SetLabel(stateTitle, UITools::GetText(40));
  SetLabel(subInfoTxt, UITools::GetText(41));
  SetLabel(armsTxt, UITools::GetText(42));
  SetLabel(abilityTxt, UITools::GetText(43));
  SetLabel(equipTxt, UITools::GetText(44));
  SetLabel(skillTxt, UITools::GetText(45));
  SetLabel(findTxt, UITools::GetText(221));
}

void InfoViewUI::OnDisplay(const UIArgs& obj) {
  // Without an argument the view lists the side that is not the enemy's; the size test must come
  // first, as obj may be empty.
  isEnemy = obj.size() > 0 && obj[0].Get<bool>();
  GameScene* scene = GameScene::Instance();
  GameLayer* map = scene ? scene->gameLayer.Get() : nullptr;
  std::vector<Unit*> list;
  // Without a scene or a map the list stays empty, which ends in ShowNobody just like a side with
  // no units.
  if (map) list = InfoUnitOrder(map->playerUnits, map->friendUnits, map->enemyUnits, isEnemy);
  UIArgs rows;
  for (Unit* unit : list) rows.push_back(UIArg(unit));
  itemPool.SetData(rows);
  // Must be reset before SetNowHero, which opens whatever tab curType names; otherwise the tab of
  // the former showing would come back.
  curType = kSubMenuTypeLegend;
  // An empty side selects nobody.
  nowSelectHero = nullptr;
  if (list.empty())
    ShowNobody();
  else
    SetNowHero(list.front());
  if (engine::ScrollRect* scroll = infoView.Get()) scroll->SetHorizontalNormalizedPosition(0);
  // Brings the tab strip in line with curType, which was reset to the first tab above.
  if (subInfo.Get()) subInfo->SetIsOn(true);
}

void InfoViewUI::ShowNobody() {
  // The view serves both sides: nothing of the other side's unit may stay on show.
  ShowOnly(nullptr, {subInfoViewUI.Get(), armsViewUI.Get(), abilityViewUI.Get(), equipViewUI.Get(), skillViewUI.Get()});
  // Only the values are blanked; the captions written by Init, such as hpTxt and stateTitle, stay.
  for (const engine::Ref<engine::Text>* text : {&heroName, &lv, &type, &hpNum, &mpNum, &expNum, &state})
    SetLabel(*text, "");
  for (engine::Slider* bar : {hp.Get(), mp.Get(), exp.Get()})
    if (bar) bar->SetValueWithoutNotify(0);
}

// Changes the selected unit but keeps the open tab. The unit is stored first because ShowSubView
// and Refresh both read it from nowSelectHero, and the tab is filled before Refresh so that the
// status colours go on afterwards.
void InfoViewUI::SetNowHero(Unit* unit) {
  nowSelectHero = unit;
  ShowSubView(curType, true);
  Refresh();
}

// Opens one tab for the selected unit. A toggle going off is ignored, since the toggle going on
// does the whole switch. With no unit, or a unit without info, it returns before touching curType
// or the views.
void InfoViewUI::ShowSubView(kSubMenuType menuType, bool value) {
  if (!value) return;
  Unit* unit = nowSelectHero.Get();
  if (!unit || !unit->info) {
    engine::Log::Info("nowSelectHero is null");
    return;
  }
  curType = menuType;
  const std::array<engine::Component*, 5> views = {subInfoViewUI.Get(), armsViewUI.Get(), abilityViewUI.Get(),
                                                   equipViewUI.Get(), skillViewUI.Get()};
  // Hides every tab first, so a tab whose view is missing leaves an empty area instead of the
  // previous tab's content.
  ShowOnly(nullptr, views);
  switch (menuType) {
    case kSubMenuTypeLegend:
      if (subInfoViewUI) {
        ShowOnly(subInfoViewUI.Get(), views);
        subInfoViewUI->Show(*unit);
      }
      break;
    case kSubMenuTypeTeam:
      if (armsViewUI) {
        ShowOnly(armsViewUI.Get(), views);
        armsViewUI->Show(*unit);
      }
      break;
    case kSubMenuTypeAbility:
      if (abilityViewUI) {
        ShowOnly(abilityViewUI.Get(), views);
        abilityViewUI->Show(*unit->info);
      }
      break;
    case kSubMenuTypeEquipment:
      if (equipViewUI) {
        ShowOnly(equipViewUI.Get(), views);
        // Display comes before SetData, so the unit's data is set on a view that has already been
        // displayed.
        equipViewUI->Display({});
        equipViewUI->SetData(unit);
      }
      break;
    case kSubMenuTypeMagic:
      if (skillViewUI) {
        ShowOnly(skillViewUI.Get(), views);
        skillViewUI->Display({});
        // A unit without skills still hands the pool an empty list, so the former unit's rows do
        // not stand in for its own.
        UIArgs magics;
        if (unit->skills)
          for (const MagicData* magic : unit->skills->magicList) magics.push_back(UIArg(magic));
        skillViewUI->itemPool.SetData(magics);
      }
      break;
  }
}

// Redraws the header, the row highlight and the status effects from nowSelectHero. The tab views
// are refreshed even when nobody is selected; the rest needs a unit with info and is otherwise
// left as it stands.
void InfoViewUI::Refresh() {
  for (UIViewBase* view : std::array<UIViewBase*, 5>{subInfoViewUI.Get(), armsViewUI.Get(), abilityViewUI.Get(),
                                                     equipViewUI.Get(), skillViewUI.Get()})
    if (view) view->Refresh();
  Unit* unit = nowSelectHero.Get();
  if (!unit || !unit->info) return;
  // Goes through all the pool's items, so the mask of the row selected before is switched off in
  // the same pass that switches on the new one. Rows are matched by unit pointer, not by name or
  // hero number.
  for (UIBaseItem* item : itemPool.GetItemList())
    if (auto* row = dynamic_cast<HeroInfoItemUI*>(item); row && row->selectMask)
      row->selectMask->SetActive(row->unit.Get() == unit);
  const InfoComponent& general = *unit->info;
  SetLabel(heroName, UITools::GetText(general.hero.name));
  SetLabel(lv, UITools::GetText(4, {std::to_string(general.level)}));
  SetLabel(type, general.team ? UITools::GetText(general.team->name) : "");
  // The bars are set without notifying, so a redraw does not run the sliders' change handlers. The
  // text beside them shows the raw numbers: 30 of 120 reads "30/120".
  if (hp.Get()) hp->SetValueWithoutNotify(BarFill(general.currentHPV, general.maxHP));
  SetLabel(hpNum, std::to_string(general.currentHPV) + "/" + std::to_string(general.maxHP));
  if (mp.Get()) mp->SetValueWithoutNotify(BarFill(general.currentMP, general.maxMP));
  SetLabel(mpNum, std::to_string(general.currentMP) + "/" + std::to_string(general.maxMP));
  // Experience is measured against a fixed 100, in the bar and in the text alike, so 45 reads
  // "45/100".
  if (exp.Get()) exp->SetValueWithoutNotify(BarFill(general.currentExp, 100));
  SetLabel(expNum, std::to_string(general.currentExp) + "/100");
  const StatusLook look = StatusLookOf(general.charState);
  // Both stat views are coloured, whichever is open, because changing tabs calls ShowSubView but
  // not Refresh.
  for (InfoStatTexts* stats :
       {abilityViewUI ? &abilityViewUI->stats : nullptr, subInfoViewUI ? &subInfoViewUI->stats : nullptr})
    if (stats) stats->SetColours(look.colours);
  SetLabel(state, StatusLine(look.texts));
}
