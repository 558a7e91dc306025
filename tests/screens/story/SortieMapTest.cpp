// The sortie screen's deployment map on the built demo content: the next battle's map picture,
// one marker per member on the player set-ups in "BFIndex" order, and a preview that leaves the
// story's battle script and texts alone.
#include "engine/Json.h"
#include "engine/Log.h"
#include "tests/screens/story/SortieFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Drives the sortie screen's map view against a battle script made up in memory, so that the
// expected marker positions can be worked out by hand. The set-up edits the demo's first script,
// stores it under this number and points the next battle at it; the tests then open the screen and
// press its map button. The view loads the script at the first showing of an opening and keeps it
// until the screen is opened again, so tests that change the script number or the maximum close
// and reopen the screen first.
constexpr int kPreviewScript = 70;  // a test battle script on the demo's Map1 (20 × 15 tiles of 48)

class SortieMap : public SortieFixture {
 protected:
  void SetUp() override {
    SortieFixture::SetUp();
    // The demo's first battle with its set-up replaced: two global set-ups (the last names Map1)
    // and player set-ups listed out of order.
    auto demo = ResManager::Instance()->LoadText("Data/Dramas/SDrama0", "json");
    // Stops the set-up before the dereference below if the demo script is absent.
    ASSERT_TRUE(demo);
    engine::Json script = *engine::ParseJson(*demo);
    script["PreSetting"] = engine::ParseJson(R"([
      {"InstructType": 46, "MapIndex": 2, "Weather": 0, "MaxTurns": 20, "Level": 1},
      {"InstructType": 49, "DataDic": {"0": {"BFIndex": 3, "CoordX": 5, "CoordY": 6, "Direction": 0},
                                       "1": {"BFIndex": 1, "CoordX": 0, "CoordY": 0, "Direction": 0},
                                       "2": {"BFIndex": 2, "CoordX": 2, "CoordY": 3, "Direction": 0}}},
      {"InstructType": 46, "MapIndex": 1, "Weather": 0, "MaxTurns": 20, "Level": 1}])")
                               .value();
    // The key has the same form as the path loaded above, with the preview number in place of 0.
    texts["Data/Dramas/SDrama" + std::to_string(kPreviewScript)] = script.dump();
    Limit({0, 2, 4}, {0}, {}, 4);
    Data().nextSDrama = kPreviewScript;
  }

  // Empty and inactive slots are skipped and slot order is kept, so the result can be compared
  // index by index with the BFIndex order. The pointers still belong to the view.
  static std::vector<FightMapItemUI*> ShownMarkers(FightMapViewUI& view) {
    std::vector<FightMapItemUI*> shown;
    for (auto& marker : view.fightMapItems)
      if (marker && marker->gameObject()->activeSelf()) shown.push_back(marker.Get());
    return shown;
  }
};

TEST_F(SortieMap, MarkersStandOnThePlayerSetUpsInSortieOrder) {
  FightUI* screen = OpenSortie();
  ASSERT_NE(screen, nullptr);
  FightMapViewUI* view = screen->fightMapViewUI.Get();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->gameObject()->activeSelf());
  // Every slot carries its number, counted from 1, before the map is first shown.
  for (size_t i = 0; i < view->fightMapItems.size(); ++i) {
    ASSERT_TRUE(view->fightMapItems[i]) << i;
    EXPECT_EQ(view->fightMapItems[i]->num->text, std::to_string(i + 1));
  }

  screen->map->onClick.Invoke();
  EXPECT_TRUE(view->gameObject()->activeInHierarchy());
  ASSERT_NE(view->map->activeSprite(), nullptr);
  EXPECT_EQ(view->map->activeSprite()->Size(), engine::Vec2(960, 720)) << "the battle's map picture";
  EXPECT_EQ(view->map->transform().rect.sizeDelta, engine::Vec2(960, 720));
  EXPECT_EQ(view->content->transform().rect.sizeDelta, engine::Vec2(960, 720));

  // Three set-ups for a sortie of up to four: three markers, by BFIndex 1, 2, 3.
  std::vector<FightMapItemUI*> shown = ShownMarkers(*view);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0]->num->text, "1");
  // Positions are measured from the picture's centre with y upwards, while tiles count from the
  // top left. Half of 960 × 720 is 480 and 360, and 24 is half a tile, so tile (0, 0) is centred
  // at (-456, 336). Tile (2, 3) gives (-360, 192) and tile (5, 6) gives (-216, 48).
  EXPECT_EQ(shown[0]->transform().localPosition(), engine::Vec3(-480 + 24, 360 - 24, 0));
  EXPECT_EQ(shown[1]->transform().localPosition(), engine::Vec3(2 * 48 - 480 + 24, 360 - 3 * 48 - 24, 0));
  EXPECT_EQ(shown[2]->transform().localPosition(), engine::Vec3(5 * 48 - 480 + 24, 360 - 6 * 48 - 24, 0));
  EXPECT_GT(view->scrollView->verticalNormalizedPosition(), 0.9f) << "the first marker, at the top, in view";

  view->close->onClick.Invoke();
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(SortieMap, ThePreviewLeavesTheStorysScriptAndTextsAlone) {
  DataCache& data = Data();
  auto storyScript = std::make_shared<SDramaData>();
  data.sDdata = storyScript;
  data.dramaLanguageDic = {{"story line", "a text of the story"}};
  FightUI* screen = OpenSortie();
  ASSERT_NE(screen, nullptr);
  screen->MapOnClick();
  ASSERT_NE(screen->fightMapViewUI->sDramaData, nullptr);
  // Compares the pointers, so even an equal copy put in place of the story's script would fail.
  EXPECT_EQ(data.sDdata, storyScript);
  EXPECT_EQ(data.dramaLanguageDic.size(), 1u);
  EXPECT_EQ(data.dramaLanguageDic["story line"], "a text of the story");
}

TEST_F(SortieMap, EachOpeningRebuildsTheMapAtItsFirstShowing) {
  FightUI* screen = OpenSortie();
  ASSERT_NE(screen, nullptr);
  FightMapViewUI* view = screen->fightMapViewUI.Get();
  screen->MapOnClick();
  // Holding this shared pointer keeps the first script alive, so a later one cannot reuse its
  // address and pass for the same object in the comparisons below.
  std::shared_ptr<SDramaData> first = view->sDramaData;
  ASSERT_NE(first, nullptr);
  view->Close();
  screen->MapOnClick();
  EXPECT_EQ(view->sDramaData, first) << "shown again on the same opening: kept";

  view->Close();
  screen->CloseUI();
  Data().maxBattlePlayerNum = 2;
  Open<FightUI>(kFightUIPath);
  // Reopening the screen has already dropped the old script, before the map is shown again.
  EXPECT_EQ(view->sDramaData, nullptr);
  screen->MapOnClick();
  EXPECT_NE(view->sDramaData, first);
  // The maximum of 2 now limits the markers, although the script still has three player set-ups.
  EXPECT_EQ(ShownMarkers(*view).size(), 2u);
}

TEST_F(SortieMap, AMissingBattleScriptLeavesTheViewAsItWas) {
  FightUI* screen = OpenSortie();
  ASSERT_NE(screen, nullptr);
  FightMapViewUI* view = screen->fightMapViewUI.Get();
  screen->MapOnClick();
  ASSERT_EQ(ShownMarkers(*view).size(), 3u);
  view->Close();
  screen->CloseUI();

  Data().nextSDrama = 99;
  Open<FightUI>(kFightUIPath);
  // Created before the click so that the message logged during the load is captured.
  engine::LogCapture log;
  screen->MapOnClick();
  EXPECT_TRUE(log.Contains("load SDrama99 is null"));
  EXPECT_EQ(view->sDramaData, nullptr);
  // The three markers and the picture size below are left from the previous opening; a failed load
  // clears neither.
  EXPECT_EQ(ShownMarkers(*view).size(), 3u);
  EXPECT_EQ(view->map->transform().rect.sizeDelta, engine::Vec2(960, 720));
}

}  // namespace

#endif
