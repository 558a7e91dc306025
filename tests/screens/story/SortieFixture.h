// The sortie screen on the program's start-up: a new game whose party, fixed members, barred
// generals and maximum the test sets, a story stage that has not started a scene, and recording
// stand-ins for the story HUD and the loading screen (other screens' panels).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "drama/DramaPanels.h"
#include "drama/stage/DramaLayer.h"
#include "drama/stage/DramaScene.h"
#include "engine/Audio.h"
#include "engine/TemplateLoader.h"
#include "screens/story/FightHeroItemUI.h"
#include "screens/story/FightUI.h"
#include "tests/screens/ScreenFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

// What the stand-ins were asked, in order.
inline std::vector<std::string>& SortieNeighbourCalls() {
  static std::vector<std::string> calls;
  return calls;
}

class RecordingStoryHud : public UIBase, public StoryHud {
 public:
  void Events() override {}
  void Refresh() override {}
  void DisplayUI() override { SortieNeighbourCalls().push_back("DisplayUI"); }
  void HideUI() override { SortieNeighbourCalls().push_back("HideUI"); }
  void DisplayLoyalBarDeltaAnimWith(int) override {}
};

class RecordingLoading : public UIBase {
 public:
  void Events() override {}
  void Refresh() override {}
  void OnDisplay(const UIArgs& obj) override {
    bool isDrama = !obj.empty() && obj[0].Get<bool>();
    std::string file = obj.size() > 1 ? obj[1].Get<std::string>() : "";
    SortieNeighbourCalls().push_back(std::string("Loading ") + (isDrama ? "true" : "false") + " \"" + file + "\"");
  }
};

class SortieFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    SortieNeighbourCalls().clear();
    UIManager::RegisterUIClass<RecordingStoryHud>("DramaLayerUI");
    UIManager::RegisterUIClass<RecordingLoading>("LoadingUI");
    assets->Add(kDramaLayerUIPath,
                R"({"name": "DramaLayerUI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}})");
    assets->Add(kLoadingUIPath,
                R"({"name": "LoadingUI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}})");
    Bag::GetInstance().InitData();
    Data().AddNewGameDatas();
    audio = dynamic_cast<engine::RecordingAudioBackend*>(&engine::Engine::Get().audio());
  }

  // The party, the fixed members in sortie order (hero 0 first, as the story sets it), the barred
  // generals and the maximum.
  static void Limit(const std::vector<int>& party, const std::vector<int>& fixed, const std::vector<int>& barred,
                    int max) {
    DataCache& data = Data();
    for (int num : party) data.UnitInfoWithNum(num)->isPlayer = true;
    data.battlePlayerUnits.clear();
    for (int num : fixed) data.battlePlayerUnits.push_back(data.UnitInfoWithNum(num));
    data.unitsForceUnbattle.clear();
    for (int num : barred) data.unitsForceUnbattle.push_back(data.UnitInfoWithNum(num));
    data.maxBattlePlayerNum = max;
  }

  // A story stage with no scene running, as the story menu leaves it.
  static DramaLayer* Stage() {
    auto made = engine::Engine::Get().templates().TryInstantiate(kDramaLayerTemplate);
    if (!made.root) return nullptr;
    DramaLayer* stage = made.root->AddComponent<DramaLayer>();
    DramaScene::Instance().layer = stage;
    return stage;
  }

  static FightUI* OpenSortie() {
    Manager().OpenUI(kDramaLayerUIPath);
    return Open<FightUI>(kFightUIPath);
  }

  // The shown row of hero `num`; null when the list does not show it.
  static FightHeroItemUI* Row(FightUI& screen, int num) {
    for (UIBaseItem* item : screen.itemPool.GetItemList()) {
      auto* row = dynamic_cast<FightHeroItemUI*>(item);
      if (row && row->gameObject()->activeSelf() && row->info && row->info->hero.num == num) return row;
    }
    return nullptr;
  }
  static std::string Number(FightUI& screen, int num) {
    FightHeroItemUI* row = Row(screen, num);
    return row ? row->heroNo->text : "absent";
  }
  static void Tap(FightUI& screen, int num) {
    FightHeroItemUI* row = Row(screen, num);
    ASSERT_NE(row, nullptr) << "hero " << num;
    row->select->onClick.Invoke();
  }
  // The shown heroes in list order.
  static std::vector<int> Listed(FightUI& screen) {
    std::vector<int> nums;
    for (UIBaseItem* item : screen.itemPool.GetItemList()) {
      auto* row = dynamic_cast<FightHeroItemUI*>(item);
      if (row && row->gameObject()->activeSelf()) nums.push_back(row->info->hero.num);
    }
    return nums;
  }

  // The sound effects played since the last call, by clip ("Se2" plays "sound/se2").
  std::vector<std::string> Sounds() {
    std::vector<std::string> played;
    if (!audio) return played;
    for (size_t i = soundsSeen; i < audio->calls.size(); ++i)
      if (audio->calls[i].op == "play") played.push_back(audio->calls[i].clip);
    soundsSeen = audio->calls.size();
    return played;
  }

  engine::RecordingAudioBackend* audio = nullptr;
  size_t soundsSeen = 0;
};

#endif
