// The sortie screen.
#include "screens/story/FightUI.h"

#include <algorithm>
#include <string>

#include "drama/DramaPanels.h"
#include "drama/stage/DramaScene.h"
#include "engine/Json.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/story/FightHeroItemUI.h"
#include "screens/story/SortieRules.h"

namespace {

// Lets the player pick the generals for the next battle and starts it. OnDisplay rebuilds the list
// from DataCache on each opening and marks the members already fixed; the rows then add to or take
// from selectPlayers and the count directly. Throughout, currentChosedNum equals requisiteNum plus
// the size of selectPlayers, and code that changes one must change the other. FightOnClick checks
// that count, hands the choice to DataCache and lets the stage continue the story.
constexpr int kRowsMadeAtStart = 10;
// The hero number whose details are shown when the screen opens.
constexpr int kLeadingHero = 0;

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

// Compares hero numbers, not pointers, so two separate records of one general match. Null entries
// are skipped.
bool Contains(const std::vector<std::shared_ptr<InfoComponent>>& list, int heroNum) {
  return std::any_of(list.begin(), list.end(),
                     [heroNum](const auto& info) { return info && info->hero.num == heroNum; });
}

}  // namespace

void FightUI::AutoGetComponents() {
  close = AcquireComponent<engine::Button>("close_btn");
  heroSR = AcquireComponent<engine::ScrollRect>("heroSR_sr");
  hero = AcquireGameObject("heroSR_sr/Viewport/hero_obj");
  xianzhi = AcquireComponent<engine::Text>("xianzhi_txt");
  paixu = AcquireComponent<engine::Dropdown>("paixu_Dropdown");
  placeName = AcquireComponent<engine::Text>("placeName_txt");
  heroName = AcquireComponent<engine::Text>("heroName_txt");
  heroLv = AcquireComponent<engine::Text>("heroLv_txt");
  wuweitui = AcquireComponent<RadarMap>("wuweitui_RadarMap");
  gongji = AcquireComponent<engine::Text>("wuweitui_RadarMap/gongji_txt");
  shiqi = AcquireComponent<engine::Text>("wuweitui_RadarMap/shiqi_txt");
  fangyu = AcquireComponent<engine::Text>("wuweitui_RadarMap/fangyu_txt");
  jingshen = AcquireComponent<engine::Text>("wuweitui_RadarMap/jingshen_txt");
  baofa = AcquireComponent<engine::Text>("wuweitui_RadarMap/baofa_txt");
  fight = AcquireComponent<engine::Button>("fight_btn");
  fightTxt = AcquireComponent<engine::Text>("fight_btn/fightTxt_txt");
  map = AcquireComponent<engine::Button>("map_btn");
  mapTxt = AcquireComponent<engine::Text>("map_btn/mapTxt_txt");
  if (engine::GameObject* holder = AcquireGameObject("FightMapViewUI")) {
    // The map view is added by code, so its widgets must be found here before Events and OnInit
    // use it.
    FightMapViewUI* view = holder->AddComponent<FightMapViewUI>();
    view->AutoGetComponents();
    fightMapViewUI = view;
  }
}

void FightUI::Events() {
  if (FightMapViewUI* view = fightMapViewUI.Get()) view->Events();
  ButtonOnClickEvent(close.Get(), [this] { CloseUI(); });
  ButtonOnClickEvent(map.Get(), [this] { MapOnClick(); });
  ButtonOnClickEvent(fight.Get(), [this] { FightOnClick(); });
  if (engine::Dropdown* keys = paixu.Get()) {
    // Emptied first, so that binding again does not double the options.
    keys->ClearOptions();
    std::vector<std::string> options;
    // The option's index is the sort key itself, with key 0 taking text 128, key 1 text 129 and so
    // on. Change relies on this order.
    for (int key = 0; key < SortieRules::kSortKeyCount; ++key) options.push_back(UITools::GetText(128 + key));
    keys->AddOptions(options);
    DropdownOnValueChangedEvent(keys, [this](int index) { Change(index); });
  }
}

void FightUI::OnInit() {
  if (FightMapViewUI* view = fightMapViewUI.Get()) view->Init();
  itemPool.Init(kFightHeroItemUIPath, hero.Get(), kRowsMadeAtStart);
  // These five captions stand until SetSelectInfo replaces them with a caption and a value.
  SetText(gongji, UITools::GetText(53));
  SetText(shiqi, UITools::GetText(55));
  SetText(fangyu, UITools::GetText(56));
  SetText(jingshen, UITools::GetText(54));
  SetText(baofa, UITools::GetText(57));
  SetText(fightTxt, UITools::GetText(135));
  SetText(mapTxt, UITools::GetText(221));
}

void FightUI::OnDisplay(const UIArgs&) {
  DataCache& data = DataCache::GetInstance();
  // Drops the last preview, so the map is read again for the battle that is next now.
  if (FightMapViewUI* view = fightMapViewUI.Get()) view->sDramaData = nullptr;
  needNum = SortieRules::NeedNum(data.maxBattlePlayerNum);
  SetText(placeName, data.eventName);

  selectPlayers.clear();
  players = data.AllPlayerUnits();
  currentChosedNum = requisiteNum = 0;
  std::vector<std::shared_ptr<InfoComponent>> listed;
  for (const std::shared_ptr<InfoComponent>& info : players) {
    if (!info) continue;
    // The records outlive this screen, so a mark from an earlier opening must be wiped before the
    // new check.
    info->requisite = -1;
    // Generals barred from this battle are neither listed nor counted.
    if (Contains(data.unitsForceUnbattle, info->hero.num)) continue;
    auto& sortie = data.battlePlayerUnits;
    auto fixed = std::find_if(sortie.begin(), sortie.end(),
                              [&info](const auto& member) { return member && member->hero.num == info->hero.num; });
    if (fixed != sortie.end()) {
      // The mark is the position in the present sortie: its third member gets 2. Both counts rise
      // together, which keeps selectPlayers out of the fixed share.
      info->requisite = static_cast<int>(fixed - sortie.begin());
      ++currentChosedNum;
      ++requisiteNum;
    }
    listed.push_back(info);
  }
  players = std::move(listed);

  RefreshXianzhi();
  sortType = 0;
  // The list is by level again; the drop-down says so.
  if (engine::Dropdown* keys = paixu.Get()) keys->SetValueWithoutNotify(sortType);
  // Needs the filtered list and the sort type reset above.
  SetSort();
  itemPool.Refresh();
  SetSelectInfo(data.UnitInfoWithNum(kLeadingHero));
  if (engine::ScrollRect* list = heroSR.Get()) list->SetVerticalNormalizedPosition(1);
}

// The chosen number turns green once it reaches needNum: with 3 needed, 2 stays plain and 3 is
// coloured. The limit beside it is not coloured.
void FightUI::RefreshXianzhi() {
  std::string chosen = std::to_string(currentChosedNum);
  if (currentChosedNum >= needNum) chosen = "<color=#00FF00>" + chosen + "</color>";
  SetText(xianzhi, UITools::GetText(127, {chosen, std::to_string(DataCache::GetInstance().maxBattlePlayerNum)}));
}

// Sorts the list in place and hands it to the pool again. selectPlayers is separate, so a new sort
// order leaves the order of choice alone.
void FightUI::SetSort() {
  SortieRules::SortList(players, sortType);
  UIArgs rows;
  // Each argument is made from the address of a list element, the shared pointer record that
  // FightHeroItemUI::SetData expects.
  for (std::shared_ptr<InfoComponent>& info : players) rows.emplace_back(&info);
  itemPool.SetData(rows);
}

void FightUI::SetSelectInfo(const std::shared_ptr<InfoComponent>& nowSelect) {
  // With no general given, the details shown before remain.
  if (!nowSelect) return;
  const HeroInfoData& h = nowSelect->hero;
  std::string level = UITools::GetText(4, {std::to_string(nowSelect->level)});
  SetText(heroName, UITools::GetText(h.name) + " " + level);
  SetText(heroLv, level);
  SetText(gongji, UITools::GetText(46) + " " + std::to_string(h.force));
  SetText(shiqi, UITools::GetText(47) + " " + std::to_string(h.intelligence));
  SetText(fangyu, UITools::GetText(48) + " " + std::to_string(h.luck));
  SetText(jingshen, UITools::GetText(49) + " " + std::to_string(h.command));
  SetText(baofa, UITools::GetText(50) + " " + std::to_string(h.agile));
  // The chart takes luck, command, intelligence, agility, force, which is not the order of the
  // labels above. Changing it would put values on the wrong axes.
  if (RadarMap* chart = wuweitui.Get())
    chart->element = {static_cast<float>(h.luck), static_cast<float>(h.command), static_cast<float>(h.intelligence),
                      static_cast<float>(h.agile), static_cast<float>(h.force)};
}

void FightUI::Change(int index) {
  sortType = index;
  SetSort();
}

void FightUI::FightOnClick() {
  DataCache& data = DataCache::GetInstance();
  // Taken before the panel closes and held as a Ref, so it can be tested again at the end.
  engine::Ref<DramaLayer> stage = DramaScene::Instance().layer;
  // Every press saves the story menu as it stands, before the sortie is checked.
  if (DramaLayer* layer = stage.Get()) {
    engine::Json dictionary = layer->DramaLayerDictionary();
    data.SaveAutoSaveDatasWith(&dictionary);
  }
  // With 3 needed and 2 chosen, the message names 3 and the screen stays open with the choice
  // intact.
  if (currentChosedNum < needNum) {
    AudioEngine::GetInstance().PlayEffect("Se2");
    UIManager::Instance().ShowMessage(UITools::GetText(134, {std::to_string(needNum)}));
    return;
  }
  // A copy, because selectPlayers belongs to the panel and may go with it at Close.
  std::vector<std::shared_ptr<InfoComponent>> chosen = selectPlayers;
  data.InitLocalVariable();
  Close();
  // From here on only the data hub and the stage: the panel may be gone.
  AudioEngine::GetInstance().PlayEffect("Se5");
  // The chosen follow the fixed members in order of choice: after two fixed ones, the first chosen
  // takes index 2.
  data.battlePlayerUnits.insert(data.battlePlayerUnits.end(), chosen.begin(), chosen.end());
  for (const std::shared_ptr<InfoComponent>& member : data.battlePlayerUnits)
    if (member) member->RefreshAbility();
  // Comes last, so that the story goes on with the full sortie and refreshed abilities.
  if (DramaLayer* layer = stage.Get()) layer->ContinueStroy();
}

// The first press after opening builds the preview; further ones show the same one.
void FightUI::MapOnClick() {
  if (FightMapViewUI* view = fightMapViewUI.Get()) view->Display({});
}

void FightUI::CloseUI() {
  UIBase::Close();
  // The story HUD is below; opening it again only refreshes it, and its menu comes back.
  UIBase* panel = UIManager::Instance().OpenUI(kDramaLayerUIPath);
  // The menu is reached through the StoryHud interface, so this file needs no DramaLayerUI header.
  // A missing panel or one of another kind is skipped.
  if (auto* hud = dynamic_cast<StoryHud*>(panel)) hud->DisplayUI();
}

// Gives the position in order of choice, counted from 0, or -1 when not chosen. It compares
// addresses, so the argument must be the very record held in the list, not a copy.
int FightUI::ChosenPosition(const InfoComponent& info) const {
  for (size_t i = 0; i < selectPlayers.size(); ++i)
    if (selectPlayers[i].get() == &info) return static_cast<int>(i);
  return -1;
}
