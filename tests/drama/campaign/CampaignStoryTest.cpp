// The demo campaign's opening story on the built content: a new game plays RDrama0 to its menu
// with boxes that close themselves, the stage and the party are as the story leaves them, the
// story save restores the same stage, a council figure talks when tapped, and the sortie's fight
// plays the special scene and hands over to the first battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drama/instructions/RewardInstructions.h"
#include "tests/drama/stage/StageFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class StandInChapterCard : public StandInPanel, public ChapterCard {};

class CampaignStory : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    UIManager::RegisterUIClass<StandInMessage>("HeroLvUpMessageUI");
    UIManager::RegisterUIClass<StandInChapterCard>("ChapterUI");
    for (const char* path : {kHeroLvUpMessageUIPath, kChapterUIPath}) assets->Add(path, PanelTemplate(path));
    PanelsCloseThemselves() = true;
    StandInChoice::AutoAnswer() = 1;
    Data().SetNextRDrama();
  }

  static bool MenuShown() {
    const auto& calls = StoryHudCalls();
    return std::find(calls.begin(), calls.end(), "DisplayUI") != calls.end();
  }
  static bool StoryIdle() {
    DramaLayer* stage = Stage();
    return stage && (!stage->dmcStory || stage->dmcStory->dmcState == kDMCStateEnd) &&
           (!stage->curCouncilDrama || stage->curCouncilDrama->dmcState == kDMCStateEnd);
  }
  // The figures the stage shows, as (hero, x, y, facing), in creation order.
  static std::vector<std::vector<int>> ShownFigures() {
    std::vector<std::vector<int>> shown;
    for (const auto& figure : Stage()->objects)
      if (figure && figure->gameObject()->activeSelf())
        shown.push_back({figure->heroData->num, static_cast<int>(figure->currentCoord.x),
                         static_cast<int>(figure->currentCoord.y), static_cast<int>(figure->currentDir)});
    std::sort(shown.begin(), shown.end());
    return shown;
  }
  static std::vector<int> Sortie() {
    std::vector<int> heroes;
    for (const auto& info : Data().battlePlayerUnits) heroes.push_back(info->hero.num);
    return heroes;
  }
};

const std::vector<std::vector<int>> kCampFigures = {
    {0, 52, 50, RDramaObjectDirectionTagSouth},
    {2, 60, 46, RDramaObjectDirectionTagWest},
    {3, 44, 54, RDramaObjectDirectionTagEast},
};

TEST_F(CampaignStory, TheOpeningPlaysToItsMenuAndHandsOverToTheFirstBattle) {
  engine::LogCapture log;
  DramaScene::Instance().InitWithSaveFile("");
  ASSERT_NE(Stage(), nullptr);
  ASSERT_TRUE(RunUntil(MenuShown, 20000)) << log.All();
  RunFrames(2);

  // The stage and the campaign state the opening leaves.
  EXPECT_EQ(Stage()->backgroundFileName, "Camp");
  EXPECT_EQ(ShownFigures(), kCampFigures);
  for (int hero : {0, 2, 3}) EXPECT_TRUE(Data().UnitInfoWithNum(hero)->isPlayer) << hero;
  EXPECT_FALSE(Data().UnitInfoWithNum(4)->isPlayer);
  EXPECT_TRUE(Data().VarValueWith(256)) << "the first answer holds the camp";
  EXPECT_FALSE(Data().VarValueWith(257));
  EXPECT_EQ(Sortie(), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(Data().maxBattlePlayerNum, 4);
  EXPECT_FALSE(Bag::GetInstance().sundriesUnits.empty()) << "the camp's supplies";
  EXPECT_EQ(Data().placeName, "青石营");
  EXPECT_GE(Openings("ChapterUI"), 1);
  EXPECT_GE(Openings("InteractionUI"), 1);

  // The story save holds the same stage.
  engine::Json saved = SavedStage("SaveData1");
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["BackgroundFileName"], "Camp");
  std::vector<std::vector<int>> savedFigures;
  for (const engine::Json& figure : saved["DramaObjects"])
    savedFigures.push_back({figure["UnitID"].get<int>(), figure["CoordX"].get<int>(), figure["CoordY"].get<int>(),
                            figure["Direction"].get<int>()});
  std::sort(savedFigures.begin(), savedFigures.end());
  for (const auto& figure : kCampFigures)
    EXPECT_NE(std::find(savedFigures.begin(), savedFigures.end(), figure), savedFigures.end()) << figure[0];

  // A council figure talks when tapped.
  size_t dialogsBefore = DialogTexts().size();
  DramaObject* su = Stage()->DramaObjectWithUnitID(2);
  ASSERT_NE(su, nullptr);
  Tap(ScreenOf(*su));
  ASSERT_TRUE(RunUntil(StoryIdle, 2000));
  ASSERT_GT(DialogTexts().size(), dialogsBefore) << log.All();
  EXPECT_EQ(DialogTexts()[dialogsBefore], "乌图勇猛，却不善用兵。将军若引他过河，可一战而定。");

  // The sortie's fight: the special scene, then the loading screen for the first battle.
  PanelOpenings().clear();
  Stage()->ContinueStroy();
  ASSERT_TRUE(RunUntil([] { return LastOpening("LoadingUI") != nullptr; }, 4000)) << log.All();
  EXPECT_EQ(DialogTexts(), (std::vector<std::string>{"全军出营！"}));
  const PanelOpening* loading = LastOpening("LoadingUI");
  ASSERT_EQ(loading->args.size(), 2u);
  EXPECT_FALSE(loading->args[0].Get<bool>());
  EXPECT_EQ(loading->args[1].Get<std::string>(), "");
  EXPECT_EQ(Data().currentSDrama, 0);
}

TEST_F(CampaignStory, TheStorySaveRestoresTheSameStageAtTheMenu) {
  DramaScene::Instance().InitWithSaveFile("");
  ASSERT_TRUE(RunUntil(MenuShown, 20000));
  RunFrames(2);
  DramaScene::Instance().Close();
  RunFrames(1);
  StoryHudCalls().clear();

  ASSERT_TRUE(Data().LoadSaveWithDataFile("SaveData1"));
  DramaScene::Instance().InitWithSaveFile("SaveData1");
  ASSERT_NE(Stage(), nullptr);
  RunFrames(3);
  EXPECT_EQ(Stage()->backgroundFileName, "Camp");
  EXPECT_EQ(ShownFigures(), kCampFigures);
  EXPECT_TRUE(MenuShown());
  EXPECT_TRUE(StoryIdle()) << "no drama plays on a restored stage";
  EXPECT_FALSE(Stage()->specialScenesWaiting.empty()) << "the march-out scene still waits";
}

// A game begun at a later story (the program's --story) has the party a game played up to there
// has: the heroes the earlier stories bring and keep, each at a join level with his own items.
// (Levels and items other steps give later are not replayed.)
TEST_F(CampaignStory, AGameBegunAtALaterStoryHasThePartyTheEarlierStoriesGave) {
  auto party = [] {
    std::vector<int> heroes;
    for (const auto& info : Data().unitInfos)
      if (info->isPlayer) heroes.push_back(info->hero.num);
    return heroes;
  };
  DramaScene::Instance().InitWithSaveFile("");
  ASSERT_TRUE(RunUntil(MenuShown, 20000));
  const std::vector<int> played = party();
  DramaScene::Instance().Close();
  RunFrames(1);

  struct Case {
    int story;
    std::vector<int> heroes;
  };
  const Case cases[] = {{0, {}}, {1, played}, {2, {0, 2, 4, 12}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    Data().AddNewGameDatas();
    ReplayPartyChangesBefore(c.story);
    EXPECT_EQ(party(), c.heroes);
    for (int hero : c.heroes) {
      auto info = Data().UnitInfoWithNum(hero);
      EXPECT_GE(info->level, 1) << hero;
      EXPECT_TRUE(info->weapon && info->armor) << hero << " joins with his own items";
    }
  }
  EXPECT_EQ(played, (std::vector<int>{0, 2, 3}));
}

}  // namespace

#endif
