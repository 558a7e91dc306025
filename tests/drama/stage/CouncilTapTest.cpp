// Taps on the story stage in the menu state: which figure's council talk starts, and when a tap
// is ignored. Screen points are injected through the scripted input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drama/stage/StageFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using Texts = std::vector<std::string>;

// The restored stage of the council script: heroes 4 (no talk), 3 (an empty talk), 1 and 6 stand
// on one spot in that order; 2 (a talk with a branch) and 7 stand alone.
class CouncilTaps : public StageFixture {
 protected:
  // The order matters: the base fixture comes first, then the save and the script number are put
  // in place, and then InitWithSaveFile builds the stage from both.
  void SetUp() override {
    StageFixture::SetUp();
    // An entry is hero, grid x, grid y and facing. The list order becomes the order of
    // stage->objects, which decides who answers a tap on a shared spot.
    WriteStorySave("SaveData3",
                   {{4, 49, 48, 2}, {3, 49, 48, 2}, {1, 49, 48, 2}, {6, 49, 48, 2}, {2, 55, 42, 2}, {7, 40, 40, 2}},
                   "Camp");
    Data().currentRDrama = kCouncilScript;
    DramaScene::Instance().InitWithSaveFile("SaveData3");
    stage = Stage();
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->objects.size(), 6u);
    // Showing the restored menu has already recorded a DisplayUI call. Clearing the list lets the
    // tests compare it from their first tap on.
    StoryHudCalls().clear();
  }
  // DramaObjectWithUnitID makes a figure for a hero who has none yet, so ask here only for heroes
  // from the save; another number would add a hidden figure to the stage.
  engine::Vec2 ScreenOfHero(int hero) { return ScreenOf(*stage->DramaObjectWithUnitID(hero)); }
  // Gives an empty name when no talk exists, so a failed comparison prints text instead of
  // dereferencing null.
  std::string CouncilName() const {
    DramaMessageControl* council = stage->curCouncilDrama.Get();
    return council ? council->gameObject()->name() : "";
  }
  DramaLayer* stage = nullptr;
};

TEST_F(CouncilTaps, TheFirstFigureWithATalkUnderTheTapStartsIt) {
  // Heroes 4, 3, 1 and 6 all stand at (49, 48), so this point hits the four of them. The search
  // passes over 4 and 3 and stops at 1.
  Tap(ScreenOfHero(1));
  EXPECT_EQ(DialogTexts(), (Texts{"军议"})) << "hero 1's talk: 4 has none, 3 an empty one, 6 came later";
  EXPECT_EQ(CouncilName(), "council");
  EXPECT_EQ(StoryHudCalls(), (std::vector<std::string>{"HideUI"}));
  UIBase* box = UIManager::Instance().GetUI(kDialogUIPath);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->gameObject()->activeSelf()) << "the talk's first line stays on screen over the menu";
}

TEST_F(CouncilTaps, TapsOnNothingToTalkToDoNothing) {
  struct Case {
    const char* what;
    engine::Vec2 screen;
  };
  DramaObject* lone = stage->DramaObjectWithUnitID(4);
  // Takes hero 4 off the shared spot; left there, the tap would reach hero 1 and start that talk.
  lone->DisplayAnimationWithCoord({60, 36}, RDramaObjectDirectionTagSouth, RDramaActionTagNone);
  for (const Case& c :
       {Case{"empty ground", ScreenOf(engine::Vec2{-250, -150})}, Case{"a figure without a talk", ScreenOf(*lone)}}) {
    Tap(c.screen);
    EXPECT_TRUE(DialogTexts().empty()) << c.what;
    EXPECT_EQ(stage->curCouncilDrama.Get(), nullptr) << c.what;
  }
  engine::Vec2 from = ScreenOfHero(1);
  // The press begins on hero 1, who would answer a tap. Moving 80 units before the release makes
  // it a drag, which must not count.
  Drag(from, {from.x + 80, from.y});
  EXPECT_TRUE(DialogTexts().empty()) << "a drag";
  EXPECT_TRUE(StoryHudCalls().empty());
}

TEST_F(CouncilTaps, AFigureWithAnEmptyTalkAloneDoesNothing) {
  DramaObject* empty = stage->DramaObjectWithUnitID(3);
  // Alone at (60, 36), hero 3 has nobody behind it, so its empty talk is what the tap finds.
  empty->DisplayAnimationWithCoord({60, 36}, RDramaObjectDirectionTagSouth, RDramaActionTagNone);
  Tap(ScreenOf(*empty));
  EXPECT_TRUE(DialogTexts().empty());
  EXPECT_EQ(stage->curCouncilDrama.Get(), nullptr);
}

TEST_F(CouncilTaps, TapsWhileATalkRunsAreIgnored) {
  Tap(ScreenOfHero(1));
  DramaMessageControl* council = stage->curCouncilDrama.Get();
  ASSERT_NE(council, nullptr);
  // Hero 2 has a talk of its own, so the running one is what blocks this tap. Comparing the
  // pointer shows that the talk was not replaced.
  Tap(ScreenOfHero(2));
  EXPECT_EQ(stage->curCouncilDrama.Get(), council);
  EXPECT_EQ(DialogTexts(), (Texts{"军议"}));
}

TEST_F(CouncilTaps, TapsWhileATalksBranchRunsAreIgnored) {
  Tap(ScreenOfHero(2));
  DramaMessageControl* council = stage->curCouncilDrama.Get();
  ASSERT_NE(council, nullptr);
  ASSERT_TRUE(RunUntil([&] { return DialogTexts().size() == 1; }, 60));
  // A talk waiting for its branch is paused, not ended. A check that looked for the running state
  // alone would take the stage for free and start a second talk.
  ASSERT_EQ(council->dmcState, kDMCStatePasue) << "the talk waits for its branch";
  Tap(ScreenOfHero(1));
  EXPECT_EQ(stage->curCouncilDrama.Get(), council) << "the talk whose branch holds the box is kept";
  EXPECT_EQ(DialogTexts(), (Texts{"分支"}));
}

TEST_F(CouncilTaps, TapsWhileTheStoryDramaOrItsBranchRunsAreIgnored) {
  // A story scene whose branch holds a box open, started on the menu's stage.
  std::shared_ptr<RDramaData> branching = Data().ReadRDramaData(kBranchScript, nullptr);
  ASSERT_NE(branching, nullptr);
  // The restored menu has no story scene, so one is set by hand. Now dmcStory has to block the
  // tap, as curCouncilDrama is still empty.
  stage->dmcStory = stage->CreatRDMC(branching->story[0].dramas, "rdrama");
  ASSERT_TRUE(RunUntil([] { return DialogTexts().size() == 1; }, 60));
  ASSERT_EQ(stage->dmcStory->dmcState, kDMCStatePasue);
  Tap(ScreenOfHero(1));
  EXPECT_EQ(stage->curCouncilDrama.Get(), nullptr);
  EXPECT_EQ(DialogTexts(), (Texts{"第一幕"}));
}

TEST_F(CouncilTaps, AHiddenFigureCannotBeTapped) {
  DramaObject* hidden = stage->DramaObjectWithUnitID(7);
  // The point is taken while the figure is still displayed, so the later tap lands where it stood.
  engine::Vec2 where = ScreenOf(*hidden);
  engine::SequencePtr fade = hidden->HideAnimation();
  // The figure is deactivated at the end of the fade, so the tap has to wait for the whole
  // sequence.
  ASSERT_TRUE(RunUntil([&] { return fade->IsComplete(); }, 60));
  Tap(where);
  EXPECT_TRUE(DialogTexts().empty());
  EXPECT_EQ(stage->curCouncilDrama.Get(), nullptr);
}

TEST_F(CouncilTaps, AFinishedTalkPlaysAgainFromItsStartAndTheButtonsComeBack) {
  Tap(ScreenOfHero(1));
  // A Ref reads null once its object is destroyed. A raw pointer would dangle after the second
  // tap, when the old talk is removed.
  engine::Ref<DramaMessageControl> first = stage->curCouncilDrama;
  ClosePanel(kDialogUIPath);
  ASSERT_TRUE(RunUntil([&] { return first && first->dmcState == kDMCStateEnd; }, 60));
  EXPECT_EQ(StoryHudCalls(), (std::vector<std::string>{"HideUI", "DisplayUI"}));
  Tap(ScreenOfHero(1));
  // An ended talk stays on the stage in its end state and goes when the next one starts.
  EXPECT_EQ(first.Get(), nullptr) << "the old talk is gone";
  ASSERT_NE(stage->curCouncilDrama.Get(), nullptr);
  EXPECT_EQ(DialogTexts(), (Texts{"军议", "军议"}));
  EXPECT_EQ(StoryHudCalls(), (std::vector<std::string>{"HideUI", "DisplayUI", "HideUI"}));
}

TEST_F(CouncilTaps, ATalkReadsTheStoryTextsAgainAfterTheSortiePreview) {
  // This loads a battle's texts into the table the story uses, so the talk has to load the story's
  // texts again before its first line.
  Data().LoadDramaLanguage(kFixtureDramaNumber, false);
  Tap(ScreenOfHero(1));
  EXPECT_EQ(DialogTexts(), (Texts{"军议"}));
}

}  // namespace

#endif
