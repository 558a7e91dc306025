// The story stage's scene queues, menu, story saves, the move on to the battle, and the cases
// where the stage has nothing to play.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/AssetSource.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "tests/drama/stage/StageFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using Texts = std::vector<std::string>;

class DramaStage : public StageFixture {
 protected:
  static bool LoadingOpened() { return Openings("LoadingUI") > 0; }
  // The loading panel has to be opened with false and an empty text. An ASSERT in here leaves the
  // helper, so the calling test runs on after a failure.
  static void ExpectLoadingForTheStory() {
    const PanelOpening* loading = LastOpening("LoadingUI");
    ASSERT_NE(loading, nullptr);
    ASSERT_EQ(loading->args.size(), 2u);
    // The type is tested first, and && then keeps Get from being called on an argument of another
    // type.
    EXPECT_TRUE(loading->args[0].Is<bool>() && !loading->args[0].Get<bool>());
    EXPECT_TRUE(loading->args[1].Is<std::string>() && loading->args[1].Get<std::string>().empty());
  }
  static int HudCalls(const std::string& call) {
    int count = 0;
    // The comparison yields a bool that is added as 0 or 1, so this counts the calls equal to the
    // given name.
    for (const std::string& made : StoryHudCalls()) count += made == call;
    return count;
  }
};

TEST_F(DramaStage, StoryScenesThenSpecialScenesPlayInOrderThenTheBattleOpens) {
  // Switched on before the stage opens, so the first dialog also closes without a tap and the
  // scenes run through unattended.
  PanelsCloseThemselves() = true;
  Data().nextSDrama = 2;
  ASSERT_NE(OpenStage(kOrderScript), nullptr);
  ASSERT_TRUE(RunUntil(LoadingOpened));
  EXPECT_EQ(DialogTexts(), (Texts{"第一幕", "第二幕", "第三幕", "出征之后"}));
  ExpectLoadingForTheStory();
  EXPECT_EQ(Data().currentSDrama, 2);
  EXPECT_EQ(Data().nextSDrama, 3);
  EXPECT_EQ(HudCalls("DisplayUI"), 0) << "no menu on the way";
  // Leaving for the battle destroys the stage during a frame, so the pointer from OpenStage is
  // checked once and not kept.
  EXPECT_EQ(Stage(), nullptr) << "the stage went with the scene clear, from inside its own update";
  // More frames run after the stage is gone, so an update or callback still reaching for it would
  // show up here.
  RunFrames(3);
}

TEST_F(DramaStage, TheBattleAfterTheStoryFollowsTheCampaignLimits) {
  struct Case {
    int next, endS, endR, current, after;
  };
  // 65 equals endSDID and opens battle 0, 66 equals endRDID and opens battle 1, and 12 is below
  // both and opens itself. The next battle is then one after the opened one.
  for (const Case& c : {Case{65, 65, 66, 0, 1}, Case{66, 65, 66, 1, 2}, Case{12, 65, 66, 12, 13}}) {
    // Cleared for each row, so the opening checked at its end cannot be one from the row before.
    PanelOpenings().clear();
    DramaLayer* stage = OpenStage(kNoSceneScript);
    ASSERT_NE(stage, nullptr);
    DataCache& data = Data();
    data.nextSDrama = c.next;
    data.endSDID = c.endS;
    data.endRDID = c.endR;
    // This call destroys the stage, so nothing after it may use the pointer; the data cache lives
    // on and can still be read.
    stage->LoadNextScene();
    EXPECT_EQ(data.currentSDrama, c.current) << c.next;
    EXPECT_EQ(data.nextSDrama, c.after) << c.next;
    EXPECT_EQ(Stage(), nullptr);
    ExpectLoadingForTheStory();
    RunFrames(1);
  }
}

TEST_F(DramaStage, TheSortieButtonLeavesForTheBattleFromInsideItsHandler) {
  DramaLayer* stage = OpenStage(kNoSceneScript);
  ASSERT_NE(stage, nullptr);
  // With a special scene waiting, ContinueStroy would play that first. The emptied queue sends it
  // straight on to the battle.
  stage->specialScenesWaiting.clear();
  engine::GameObject* object = engine::CreateGameObject("fight");
  auto* button = object->AddComponent<engine::Button>();
  // The listener holds a Ref and not the raw pointer, so it would read null if the button were
  // pressed after the stage is gone.
  engine::Ref<DramaLayer> held(stage);
  button->onClick.AddListener([held] {
    if (DramaLayer* layer = held.Get()) layer->ContinueStroy();
  });
  button->onClick.Invoke();
  EXPECT_EQ(Stage(), nullptr);
  EXPECT_EQ(HudCalls("HideUI"), 1);
  ExpectLoadingForTheStory();
  RunFrames(3);
}

TEST_F(DramaStage, ARestoredSaveShowsItsStageAndTheMenuAndKeepsTheSpecialScenes) {
  // An entry is hero, x, y and facing, with 0 for East and 2 for South. The last argument is the
  // battle's player limit, which the restore must bring back.
  WriteStorySave("SaveData3", {{1, 3, -2, 0}, {2, 55, 42, 2}}, "Camp", 5);
  Data().currentRDrama = kCouncilScript;
  DramaScene::Instance().InitWithSaveFile("SaveData3");
  DramaLayer* stage = Stage();
  ASSERT_NE(stage, nullptr);
  ASSERT_EQ(stage->objects.size(), 2u);
  DramaObject& first = *stage->objects[0];
  EXPECT_EQ(first.heroData->num, 1);
  EXPECT_EQ(first.currentDir, RDramaObjectDirectionTagEast);
  EXPECT_TRUE(first.spriteRender->gameObject()->activeInHierarchy());
  // (3, -2) projects to x = 8 * 5 - 10 = 30 and y = 586 - 4 - 200 = 382.
  engine::Vec2 at = DramaObject::PixelCoordWithShearCoord({3, -2});
  EXPECT_NEAR(first.transform().localPosition().x, at.x, 1e-3);
  EXPECT_NEAR(first.transform().localPosition().y, at.y, 1e-3);
  EXPECT_EQ(stage->objects[1]->currentDir, RDramaObjectDirectionTagSouth);
  EXPECT_EQ(stage->backgroundFileName, "Camp");
  ASSERT_TRUE(stage->background->sprite);
  // The sprite's name is lower-cased, while backgroundFileName keeps the spelling from the save,
  // which the next save writes out again.
  EXPECT_EQ(stage->background->sprite->name, engine::LowerCase("Camp"));
  EXPECT_EQ(Data().maxBattlePlayerNum, 5);
  EXPECT_EQ(HudCalls("DisplayUI"), 1);
  EXPECT_EQ(stage->dmcStory.Get(), nullptr);
  EXPECT_FALSE(stage->isUpdate);
  // The restored menu lies after the story scenes, so that queue is emptied. The special scene
  // stays queued, as it follows the sortie.
  EXPECT_TRUE(stage->scenesWaiting.empty());
  EXPECT_EQ(stage->specialScenesWaiting.size(), 1u);
  RunFrames(30);
  EXPECT_TRUE(DialogTexts().empty()) << "no scene runs in the menu";

  PanelsCloseThemselves() = true;
  stage->ContinueStroy();
  ASSERT_TRUE(RunUntil(LoadingOpened));
  EXPECT_EQ(DialogTexts(), (Texts{"出征之后"}));
}

TEST_F(DramaStage, ASavedStageComesBackTheSameAfterRestore) {
  DramaLayer* stage = OpenStage(kCouncilScript);
  ASSERT_NE(stage, nullptr);
  // Stops the scene queue, so the stage is changed by the test alone until it is saved.
  stage->isUpdate = false;
  stage->DramaObjectWithUnitID(1)->DisplayAnimationWithCoord({3.7f, -2.2f}, RDramaObjectDirectionTagNorth,
                                                             RDramaActionTagNone);
  stage->DramaObjectWithUnitID(2);  // made, never shown: saved at (0, 0)
  stage->DramaObjectWithUnitID(6)->DisplayAnimationWithCoord({49, 48}, RDramaObjectDirectionTagWest,
                                                             RDramaActionTagNone);
  stage->DramaObjectWithUnitID(6)->gameObject()->SetActive(false);  // hidden: not saved
  stage->SetBackGround("Field");
  // Showing the menu is also what writes the stage to SaveData1, so the stage must be complete
  // before this call.
  stage->DisplayUI();
  engine::Json saved = SavedStage("SaveData1");
  // Hero 2 appears with facing 3 because a new figure starts facing North. Hero 6 is missing
  // because its object is inactive.
  EXPECT_EQ(saved, (engine::Json{{"BackgroundFileName", "Field"},
                                 {"DramaObjects",
                                  {{{"UnitID", 1}, {"CoordX", 3}, {"CoordY", -2}, {"Direction", 3}},
                                   {{"UnitID", 2}, {"CoordX", 0}, {"CoordY", 0}, {"Direction", 3}}}},
                                 {"MaxBattlePlayerNum", Data().maxBattlePlayerNum}}));

  // Two steps in this order: the first loads the game's data from the save, the second builds the
  // stage from the same file.
  ASSERT_TRUE(Data().LoadSaveWithDataFile("SaveData1"));
  DramaScene::Instance().InitWithSaveFile("SaveData1");
  // The restore builds a new stage, so the pointer has to be fetched again before use.
  stage = Stage();
  ASSERT_NE(stage, nullptr);
  ASSERT_EQ(stage->objects.size(), 2u);
  EXPECT_EQ(stage->objects[0]->currentCoord.x, 3);
  EXPECT_EQ(stage->objects[0]->currentCoord.y, -2);
  EXPECT_TRUE(stage->objects[1]->spriteRender->gameObject()->activeInHierarchy()) << "shown after the restore";
  // Saving once more gives the same entry: the fractions were cut off by the first save, so a
  // second round loses nothing.
  EXPECT_EQ(stage->DramaLayerDictionary(), saved);
}

TEST_F(DramaStage, AStorySaveWithOddFiguresRestoresWhatItCanAndShowsTheMenu) {
  constexpr int kFar = std::numeric_limits<int>::max(), kFarBack = std::numeric_limits<int>::min();
  engine::Json stage = engine::Json::object();
  stage["BackgroundFileName"] = 7;  // no text: no picture
  stage["DramaObjects"] = engine::Json::array({
      5,  // no entry at all
      "hero",
      {{"UnitID", 99999}, {"CoordX", 1}, {"CoordY", 1}, {"Direction", 0}},
      {{"UnitID", -4}, {"CoordX", 1}, {"CoordY", 1}, {"Direction", 0}},
      {{"UnitID", 1}, {"CoordX", kFar}, {"CoordY", kFar}, {"Direction", 42}},
      {{"UnitID", 2}, {"CoordX", 1e300}, {"CoordY", -1e300}, {"Direction", -7}},
      {{"UnitID", 3}},
  });
  // The stage object built above has no MaxBattlePlayerNum, so the 5 set here has to survive the
  // restore.
  Data().maxBattlePlayerNum = 5;
  ASSERT_TRUE(Data().SaveCouncilGamDatasWith(stage, "SaveData3"));
  Data().currentRDrama = kCouncilScript;
  DramaScene::Instance().InitWithSaveFile("SaveData3");
  DramaLayer* restored = Stage();
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(HudCalls("DisplayUI"), 1);
  EXPECT_FALSE(restored->isUpdate);
  EXPECT_EQ(Data().maxBattlePlayerNum, 5) << "a save without the limit keeps the one loaded with it";
  std::vector<int> heroes;
  for (const auto& figure : restored->objects) heroes.push_back(figure->heroData->num);
  // 5 and "hero" are no objects, and 99999 and -4 belong to no hero. Hero 3's entry has neither
  // coordinates nor facing and is still restored.
  EXPECT_EQ(heroes, (std::vector<int>{1, 2, 3})) << "entries that name no hero are passed over";
  // 42 is no facing, and the figure ends up facing North instead of keeping the number.
  EXPECT_EQ(restored->objects[0]->currentDir, RDramaObjectDirectionTagNorth);
  RunFrames(3);

  engine::Json again = restored->DramaLayerDictionary();
  ASSERT_EQ(again["DramaObjects"].size(), 3u);
  // The extreme coordinates have to survive the way through the figure and back: INT_MAX returns
  // unchanged, -1e300 is held at INT_MIN, and a missing coordinate reads 0.
  EXPECT_EQ(engine::ReadInt(again["DramaObjects"][0], "CoordX"), kFar);
  EXPECT_EQ(engine::ReadInt(again["DramaObjects"][1], "CoordY"), kFarBack);
  EXPECT_EQ(engine::ReadInt(again["DramaObjects"][2], "CoordX"), 0);
}

// Instruction 40 ends the scene where it stands, saves slot 1 and stops the queues.
TEST_F(DramaStage, TheMenuEndsTheSceneSavesAndWaitsForTheSortie) {
  PanelsCloseThemselves() = true;
  DramaLayer* stage = OpenStage(kMenuScript);
  ASSERT_NE(stage, nullptr);
  ASSERT_TRUE(RunUntil([] { return HudCalls("DisplayUI") > 0; }));
  // About a second in which a queue that had not stopped would play its next scene or open the
  // loading panel.
  RunFrames(60);
  EXPECT_EQ(DialogTexts(), (Texts{"第一幕"}));
  EXPECT_FALSE(LoadingOpened());
  EXPECT_FALSE(stage->isUpdate);
  engine::Json saved = SavedStage("SaveData1");
  EXPECT_EQ(engine::ReadText(saved, "BackgroundFileName"), "Camp");
  EXPECT_EQ(engine::Member(saved, "DramaObjects"),
            (engine::Json{{{"UnitID", 1}, {"CoordX", 49}, {"CoordY", 48}, {"Direction", 2}}}));

  stage->ContinueStroy();
  ASSERT_TRUE(RunUntil(LoadingOpened));
  EXPECT_EQ(DialogTexts(), (Texts{"第一幕", "出征之后"})) << "the scene queued after the menu never plays";
}

TEST_F(DramaStage, TheMenuInsideABranchStopsTheBranchAndItsParent) {
  DramaLayer* stage = OpenStage(kBranchScript);
  ASSERT_NE(stage, nullptr);
  // Panels do not close themselves yet, so the branch is held at its first line while the menu is
  // called up.
  ASSERT_TRUE(RunUntil([] { return DialogTexts().size() == 1; }));
  DramaMessageControl* story = stage->dmcStory.Get();
  ASSERT_NE(story, nullptr);
  ASSERT_NE(story->subDMCs.Get(), nullptr);
  stage->DisplayUI();  // as the branch's instruction 40 would
  // From here on a further dialog would close by itself and let the scene run on. So if branch or
  // parent were still going, its line would appear in the texts below.
  PanelsCloseThemselves() = true;
  ClosePanel(kDialogUIPath);
  RunFrames(60);
  EXPECT_EQ(DialogTexts(), (Texts{"第一幕"})) << "neither the branch's next line nor the parent's";
  // The parent was paused for its branch. It must reach its end state too, or it could resume once
  // the branch is gone.
  EXPECT_EQ(story->dmcState, kDMCStateEnd);
  EXPECT_FALSE(LoadingOpened());
}

TEST_F(DramaStage, TheSpecialSceneReadsTheStoryTextsAgainAfterTheSortiePreview) {
  DramaLayer* stage = OpenStage(kNoSceneScript);
  ASSERT_NE(stage, nullptr);
  // The sortie screen's preview reads a battle's texts into the same table.
  Data().LoadDramaLanguage(kFixtureDramaNumber, false);
  PanelsCloseThemselves() = true;
  stage->ContinueStroy();
  ASSERT_TRUE(RunUntil(LoadingOpened));
  EXPECT_EQ(DialogTexts(), (Texts{"出征之后"}));
}

TEST_F(DramaStage, AStageWithNothingToPlayShowsTheMenu) {
  struct Case {
    int script;
    const char* saveFile;
    const char* logged;
  };
  WriteStorySave("SaveData3", {}, "Camp");
  // A save whose "DramaLayerData" is no object.
  ASSERT_TRUE(ResManager::Instance()->SaveFile(engine::Engine::Get().folders().persistent.string(), "SaveData4",
                                               R"({"DramaLayerData": 5})"));
  // The rows are a script number without data, a script without story scenes, a save whose stage
  // data is no object, and a save file this test never writes. All of them must end in the menu.
  for (const Case& c : {Case{99, "", "nowRdramaData 99 is null"}, Case{kNoSceneScript, "", "has no story scenes"},
                        Case{kCouncilScript, "SaveData4", "\"DramaLayerData\""},
                        Case{kCouncilScript, "SaveData5", "\"DramaLayerData\""}}) {
    StoryHudCalls().clear();
    // A new capture for each row, so the message of an earlier row cannot satisfy this one.
    engine::LogCapture log;
    Data().currentRDrama = c.script;
    DramaScene::Instance().InitWithSaveFile(c.saveFile);
    DramaLayer* stage = Stage();
    ASSERT_NE(stage, nullptr) << c.script << c.saveFile;
    EXPECT_TRUE(log.Contains(c.logged)) << c.script << c.saveFile;
    EXPECT_EQ(HudCalls("DisplayUI"), 1) << c.script << c.saveFile;
    EXPECT_FALSE(stage->isUpdate);
    EXPECT_TRUE(stage->objects.empty());
    EXPECT_NE(stage->DramaObjectWithUnitID(1), nullptr) << "figures can still be made";
    RunFrames(2);
  }
}

TEST_F(DramaStage, TheGameEndingMidSceneTakesTheStageDownWithNothingAfterIt) {
  PanelsCloseThemselves() = true;
  ASSERT_NE(OpenStage(kGameOverScript), nullptr);
  ASSERT_TRUE(RunUntil([] { return Openings("BattleEndUI") > 0; }));
  // The stage is already gone when the end panel is up, so the remaining frames must bring no
  // further line and no loading panel.
  EXPECT_EQ(Stage(), nullptr);
  RunFrames(60);
  EXPECT_EQ(DialogTexts(), (Texts{"第一幕"}));
  EXPECT_FALSE(LoadingOpened());
}

TEST_F(DramaStage, ClosingTheStoryDestroysTheStageAndEverythingOnIt) {
  DramaLayer* stage = OpenStage(kBranchScript);
  ASSERT_NE(stage, nullptr);
  // Refs are taken because these objects are about to be destroyed; they read null afterwards,
  // where raw pointers would dangle.
  engine::Ref<DramaObject> figure = stage->DramaObjectWithUnitID(1);
  engine::Ref<DramaMessageControl> story = stage->dmcStory;
  DramaMessageControl::ClearScene();
  // Checked without running a frame in between: ClearScene removes the stage, its figures and its
  // story control at once.
  EXPECT_EQ(Stage(), nullptr);
  EXPECT_EQ(figure.Get(), nullptr);
  EXPECT_EQ(story.Get(), nullptr);
  RunFrames(3);
}

}  // namespace

#endif
