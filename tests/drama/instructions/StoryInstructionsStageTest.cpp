// The story instructions on a real story stage, built by the story scene as the loading screen
// builds it: how long each step holds the drama, figures walking, turning and fading, heads, the
// stage clears, the story menu, the speaker's mark in a dialogue, and a game over that tears the
// stage down from inside its own drama.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "drama/script/DramaScriptReader.h"
#include "drama/stage/DramaScene.h"
#include "foundation/kit/GameHooks.h"
#include "tests/drama/instructions/StoryInstructionsFixture.h"
#include "tests/fixtures/TempFolder.h"

namespace {

// The script's number ties the setup together: the text provider answers for it in its two paths,
// and currentRDrama is set to it before the scene is built.
constexpr int kStageScript = 90;
// One scene that holds still, so the stage stays as the test leaves it.
constexpr const char* kHoldingScript = R"({"Story": [{"Dramas": [{"InstructType": 7},
  {"InstructType": 0, "Seconds": 999999}]}]})";

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error, so a
// wrong template path shows up only later, when the asset is used.
std::string SourceText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// SetUp builds a whole stage from the script text and then hangs a separate drama, dmc, on it.
// Tests build and start single records on that drama while the stage's own story stands still. A
// test that needs the story itself to run assigns script and calls SetUp again.
class StoryStageInstructions : public StoryInstructionsFixture {
 protected:
  void SetUp() override {
    // The lambda keeps a pointer to the fixture and reads script and texts when a path is
    // requested, not when it is created. That is why a test can change script and get a stage with
    // the new text from another SetUp.
    extraTexts = [this](const std::string& url, const std::string&) -> std::optional<std::string> {
      if (url == "Data/Dramas/RDrama" + std::to_string(kStageScript)) return script;
      // rfind with position 0 is a prefix test, so "Data/DramasLanguage/RL90_" followed by any
      // ending gets the same texts.
      if (url.rfind("Data/DramasLanguage/RL" + std::to_string(kStageScript) + "_", 0) == 0) return texts;
      return std::nullopt;
    };
    StoryInstructionsFixture::SetUp();
    GameHooks::Current().dramaParser = &reader;
    // Saves go to the temporary folder, so the autosave a test looks for is written there and not
    // among real saves.
    engine::Engine::Get().folders().persistent = saves.Path();
    for (const char* name : {"Prefab/dramalayer", "Prefab/dramaobject", "Prefab/DramaHead"})
      assets->Add(name, SourceText(DemoContentFolder() / "templates" / (std::string(name) + ".json")));
    // The pictures the figures and heads here use, with their sizes.
    for (const char* icon : {"Image/Others/Talk/TalkIcon1", "Image/Others/Talk/TalkIcon2"})
      assets->Add(icon, MemoryAssets::PngHeader(16, 16));
    // Every figure a test shows needs its pictures here: sets 6 to 15 with 20 frames each make 200
    // entries. A test that picks other sets has to widen this range.
    for (int set = 6; set <= 15; ++set)
      for (int frame = 1; frame <= 20; ++frame)
        assets->Add("Image/RDrama/PMapObj/PMapObj" + std::to_string(set) + "/" + std::to_string(frame),
                    MemoryAssets::PngHeader(48, 64));
    for (int head = 1; head <= 8; ++head)
      assets->Add("Image/Others/Head/Head" + std::to_string(head), MemoryAssets::PngHeader(128, 128));
    // The number has to be in place before the scene is initialised, because the provider above
    // has a story text for this number alone.
    Data().currentRDrama = kStageScript;
    DramaScene::Instance().InitWithSaveFile("");
    stage = DramaScene::Instance().layer.Get();
    ASSERT_NE(stage, nullptr);
    // Building the scene may already have opened panels or called the story menu. Clearing both
    // records lets tests count from zero, but it also hides whatever a custom script did during
    // SetUp.
    PanelOpenings().clear();
    StoryHudCalls().clear();
    // A drama of the stage, as the stage makes them, built and started step by step by the test.
    engine::GameObject* object = engine::CreateGameObject("drama", &stage->transform());
    dmc = object->AddComponent<DramaMessageControl>();
    // The single wait record is only there to give the drama its stage and type; the tests add
    // their own records afterwards.
    dmc->SetData({Record(kInstructTypeWait)}, stage, kDramaTypeR);
  }

  // The point is written both as the position and as the destination, so the same helper serves
  // records that place a figure and records that walk one.
  static DramasData Figure(int code, int hero, int direction = 0, int x = 0, int y = 0, int action = 0) {
    DramasData record = InstructionRecord(code);
    record.unitID = hero;
    record.direction = direction;
    record.coordX = x;
    record.coordY = y;
    record.dstCoordX = x;
    record.dstCoordY = y;
    record.rActionType = action;
    return record;
  }
  static DramasData Head(int code, int hero, int x = 0, int y = 0) {
    DramasData record = InstructionRecord(code);
    record.unitID = hero;
    record.coordX = x;
    record.coordY = y;
    return record;
  }
  // Starts the record's one step and plays frames until it is done; the frames it took.
  int Play(const DramasData& record, int limit = 600) {
    ActionUnionPtr step = BuildAndStart(record);
    // A fatal assertion cannot be used in a function that returns a value, so a missing step is
    // reported here and -1 is returned before the null pointer is touched.
    EXPECT_NE(step, nullptr) << record.instructType;
    if (!step) return -1;
    int frames = 0;
    // The test comes before the first frame, so a step that finishes as it starts gives 0. The
    // limit stops a step that never ends: 600 frames are 10 seconds at 60 frames a second, and a
    // caller sees the limit itself as the result.
    while (!step->isDone && frames < limit) {
      RunFrames(1);
      ++frames;
    }
    return frames;
  }
  // Entries whose figure is gone or has no hero data are skipped. The result is null when no
  // figure matches, so callers check it before use.
  DramaObject* FigureOf(int hero) {
    for (const auto& figure : stage->objects)
      if (figure && figure->heroData && figure->heroData->num == hero) return figure.Get();
    return nullptr;
  }
  // Counts live references and not the list's size, since a destroyed head can leave an empty
  // entry behind.
  int HeadCount() const {
    int count = 0;
    for (const auto& head : stage->heads) count += head ? 1 : 0;
    return count;
  }

  std::string script = kHoldingScript;
  std::string texts = "{}";
  DramaScriptReader reader;
  TempFolder saves;
  // A plain pointer that does not notice the stage being destroyed. Tests that tear the stage down
  // ask DramaScene for its layer instead of reading this.
  DramaLayer* stage = nullptr;
};

// Each timed case is checked twice, once shortly before its expected end and once shortly after.
// The walk's 0.48 s are 28.8 frames, between 26 and 32; the fade-out's 0.3 s are 18 frames,
// between 15 and 21. The rows depend on their order, as the walk needs the displayed figure and
// the later head rows need the head shown first.
TEST_F(StoryStageInstructions, EachStepHoldsTheDramaOnlyAsLongAsItsOwnAnimation) {
  struct Case {
    const char* what;
    DramasData record;
    int stillWaitingAt;  // frames of 1/60 s; 0 with doneBy 0: finished as it starts
    int doneBy;
  };
  DramasData chapter = InstructionRecord(kInstructTypeSetChapterName);
  const Case cases[] = {
      {"display", Figure(kInstructTypeObjectDisplay, 3, 0, 60, 40), 0, 0},
      {"walk of 0.48 s", Figure(kInstructTypeObjectMove, 3, 2, 54, 46), 26, 32},
      {"pose", Figure(kInstructTypeObjectAction, 3, 0, 0, 0, 6), 0, 0},
      {"background", InstructionRecord(kInstructTypeChangeBg), 0, 0},
      {"head fade-in", Head(kInstructTypeMapDisplayHead, 3, 100, 100), 55, 65},
      {"head glide", Head(kInstructTypeMapMoveHead, 3, 200, 100), 0, 0},
      {"head fade-out", Head(kInstructTypeMapHideHead, 3), 55, 65},
      {"one pass of a one-frame pose", Figure(kInstructTypeObjectSwerve, 3, 2, 0, 0, 6), 9, 15},
      {"fade-out of 0.3 s", Figure(kInstructTypeObjectHide, 3), 15, 21},
      {"map clear", InstructionRecord(kInstructTypeRMapClear), 0, 0},
      {"head state", InstructionRecord(kInstructTypeSetHeadState), 0, 0},
      {"level", Figure(kInstructTypeLevelUpHero, 3), 0, 0},
      {"troop level", Figure(kInstructTypeLevelUpTeam, 3), 0, 0},
      {"sortie limits", InstructionRecord(kInstructTypeLimitPlayerBattle), 0, 0},
      {"event name", InstructionRecord(kInstructTypeSetEventName), 0, 0},
      {"pictures", Figure(kInstructTypeSetRAnim, 3), 0, 0},
      {"end scene", InstructionRecord(kInstructTypeEndScene), 0, 0},
      {"scene clear", InstructionRecord(kInstructTypeRSceneInitialize), 0, 0},
      {"story menu", InstructionRecord(kInstructTypeDisplayUI), 0, 0},
  };
  // One figure and one head through the whole table, each step after the previous one's end.
  for (const Case& c : cases) {
    ActionUnionPtr step = BuildAndStart(c.record);
    ASSERT_NE(step, nullptr) << c.what;
    // Zero marks a step that must be finished by the time starting it returns, so no frame is
    // played for it.
    if (c.doneBy == 0) {
      EXPECT_TRUE(step->isDone) << c.what;
      continue;
    }
    EXPECT_FALSE(step->isDone) << c.what;
    RunFrames(c.stillWaitingAt);
    EXPECT_FALSE(step->isDone) << c.what;
    // Only the remainder is played, 32 - 26 = 6 frames for the walk, so doneBy counts from the
    // start of the step.
    RunFrames(c.doneBy - c.stillWaitingAt);
    EXPECT_TRUE(step->isDone) << c.what;
  }
  // The chapter card holds until it closes, however long that takes.
  ActionUnionPtr card = BuildAndStart(chapter);
  // 300 frames are 5 seconds, well beyond every timed row above, so a card that closed on a
  // similar timer would be caught.
  RunFrames(300);
  EXPECT_FALSE(card->isDone);
  ClosePanel(kChapterUIPath);
  EXPECT_TRUE(card->isDone);
}

// Build and Start are called separately here to show what happens at which moment: the figure and
// its coordinates exist after building, while its sprite becomes active only on starting.
TEST_F(StoryStageInstructions, AFigureIsPlacedWhenItsRecordIsBuiltAndWalksFromThere) {
  auto display = Build(Figure(kInstructTypeObjectDisplay, 3, 0, 60, 40));
  ASSERT_EQ(display.size(), 1u);
  DramaObject* figure = FigureOf(3);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(display[0]->target.Get(), figure);
  EXPECT_EQ(figure->currentCoord.x, 60);
  EXPECT_EQ(figure->currentCoord.y, 40);
  ASSERT_TRUE(figure->spriteRender);
  EXPECT_FALSE(figure->spriteRender->gameObject()->activeSelf()) << "shown only when the step starts";
  Start(display[0]);
  EXPECT_TRUE(figure->spriteRender->gameObject()->activeSelf());

  // 0.48 s at 60 frames a second is 28.8 frames, hence 29 with two frames of tolerance.
  int frames = Play(Figure(kInstructTypeObjectMove, 3, RDramaObjectDirectionTagSouth, 54, 46));
  EXPECT_NEAR(frames, 29, 2) << "0.48 s";
  EXPECT_EQ(figure->currentCoord.x, 54);
  EXPECT_EQ(figure->currentCoord.y, 46);
  EXPECT_EQ(figure->currentDir, RDramaObjectDirectionTagSouth);
}

// The animator's finish callback belongs to one turn. If it stayed set, the next pause or pose
// would fire it again and finish a step that is already over, so the test looks for it both after
// the turn and after a later walk.
TEST_F(StoryStageInstructions, ATurnFinishesItsStepOnceAndLeavesTheAnimatorFree) {
  BuildAndStart(Figure(kInstructTypeObjectDisplay, 3, RDramaObjectDirectionTagEast, 10, 10));
  DramaObject* figure = FigureOf(3);
  ASSERT_NE(figure, nullptr);
  int frames = Play(Figure(kInstructTypeObjectSwerve, 3, RDramaObjectDirectionTagNorth, 0, 0, 6));
  EXPECT_NEAR(frames, 12, 2) << "one pass of one frame at 0.1 s a frame";
  EXPECT_EQ(figure->currentDir, RDramaObjectDirectionTagNorth);
  ASSERT_TRUE(figure->frameAnimator);
  EXPECT_FALSE(figure->frameAnimator->FinishEvent) << "a later pause or pose must not finish the turn again";

  // A walk afterwards pauses the animator at its end; the drama goes on with the walk's own end.
  int walk = Play(Figure(kInstructTypeObjectMove, 3, RDramaObjectDirectionTagWest, 12, 10));
  EXPECT_GT(walk, 0);
  RunFrames(2);
  EXPECT_FALSE(figure->frameAnimator->FinishEvent);
}

// Hiding fades the figure and then deactivates its object, so showing it again has to undo both.
// Without the colour reset it would be active but still transparent.
TEST_F(StoryStageInstructions, AHiddenFigureComesBackOpaqueAtItsNewPoint) {
  BuildAndStart(Figure(kInstructTypeObjectDisplay, 3, 0, 10, 10));
  DramaObject* figure = FigureOf(3);
  ASSERT_NE(figure, nullptr);
  Play(Figure(kInstructTypeObjectHide, 3));
  EXPECT_FALSE(figure->gameObject()->activeSelf());
  BuildAndStart(Figure(kInstructTypeObjectDisplay, 3, 0, 20, 5));
  EXPECT_TRUE(figure->gameObject()->activeSelf());
  EXPECT_EQ(figure->spriteRender->color, engine::Color::White());
  EXPECT_EQ(figure->currentCoord.x, 20);
  EXPECT_EQ(FigureOf(3), figure) << "the same figure, not a second one";
}

// The facing must change even though no animation can play, and the step must be done at once, or
// the drama would wait for a callback that never comes.
TEST_F(StoryStageInstructions, TurningAHiddenFigureTurnsItWithoutHoldingTheDrama) {
  BuildAndStart(Figure(kInstructTypeObjectDisplay, 3, RDramaObjectDirectionTagEast, 10, 10));
  DramaObject* figure = FigureOf(3);
  ASSERT_NE(figure, nullptr);
  Play(Figure(kInstructTypeObjectHide, 3));
  ASSERT_FALSE(figure->gameObject()->activeInHierarchy());
  // A hidden figure's animator does not run, so its pass would never end.
  ActionUnionPtr turn = BuildAndStart(Figure(kInstructTypeObjectSwerve, 3, RDramaObjectDirectionTagSouth, 0, 0, 6));
  EXPECT_TRUE(turn->isDone);
  EXPECT_EQ(figure->currentDir, RDramaObjectDirectionTagSouth);
  EXPECT_FALSE(figure->frameAnimator->FinishEvent);
}

// Two lifetimes are told apart: a map clear or a new background removes the heads and keeps the
// figures, while figures go only with the scene clear. Head 5 is shown in between because the
// first clear has already removed head 3.
TEST_F(StoryStageInstructions, HeadsLastUntilTheMapIsClearedFiguresUntilTheSceneIs) {
  Play(Head(kInstructTypeMapDisplayHead, 3, 100, 100));
  Play(Head(kInstructTypeMapHideHead, 3));
  EXPECT_EQ(HeadCount(), 1) << "a faded head is kept";
  BuildAndStart(Figure(kInstructTypeObjectDisplay, 4, 0, 10, 10));
  BuildAndStart(InstructionRecord(kInstructTypeRMapClear));
  EXPECT_EQ(HeadCount(), 0);
  EXPECT_NE(FigureOf(4), nullptr);

  Play(Head(kInstructTypeMapDisplayHead, 5, 50, 50));
  DramasData background = InstructionRecord(kInstructTypeChangeBg);
  background.fileName = "PMapBig2";
  BuildAndStart(background);
  EXPECT_EQ(HeadCount(), 0);
  EXPECT_EQ(stage->backgroundFileName, "PMapBig2");
  EXPECT_NE(FigureOf(4), nullptr);

  BuildAndStart(InstructionRecord(kInstructTypeRSceneInitialize));
  // A frame is played before the lookup, so the check does not require the removal to be
  // immediate.
  RunFrames(1);
  EXPECT_EQ(FigureOf(4), nullptr);
}

// In each case one step is still animating when another in its group clears, hides or turns the
// thing it animates. The interrupted step must still report that it is done, or the group never
// completes and the drama never reaches its end.
TEST_F(StoryStageInstructions, AGroupThatCutsAnAnimationShortStillFinishesItsStep) {
  struct Case {
    const char* what;
    std::vector<DramasData> before;  // played first
    std::vector<DramasData> group;   // started together
  };
  DramasData background = InstructionRecord(kInstructTypeChangeBg);
  background.fileName = "WorldMap";
  DramasData group = InstructionRecord(kInstructTypeSynchronization);
  // The group record counts the records that follow it, so each case's group must hold exactly
  // two.
  group.nums = 2;
  const DramasData shown = Head(kInstructTypeMapDisplayHead, 3, 100, 100);
  const DramasData standing = Figure(kInstructTypeObjectDisplay, 4, RDramaObjectDirectionTagEast, 50, 50);
  const Case cases[] = {
      {"a fade-in, then the map cleared", {}, {shown, InstructionRecord(kInstructTypeRMapClear)}},
      {"a fade-out, then the map cleared",
       {shown},
       {Head(kInstructTypeMapHideHead, 3), InstructionRecord(kInstructTypeRMapClear)}},
      {"a fade-in, then a new background", {}, {shown, background}},
      {"a glide and a fade-out, then a new background",
       {shown, Head(kInstructTypeMapMoveHead, 3, 300, 300)},
       {Head(kInstructTypeMapHideHead, 3), background}},
      {"a turn, then the scene cleared",
       {standing},
       {Figure(kInstructTypeObjectSwerve, 4, RDramaObjectDirectionTagSouth, 0, 0, 6),
        InstructionRecord(kInstructTypeRSceneInitialize)}},
      {"two turns of one figure at once",
       {standing},
       {Figure(kInstructTypeObjectSwerve, 4, RDramaObjectDirectionTagSouth, 0, 0, 6),
        Figure(kInstructTypeObjectSwerve, 4, RDramaObjectDirectionTagWest, 0, 0, 7)}},
      {"a two-frame turn, then the figure hidden",
       {standing},
       {Figure(kInstructTypeObjectSwerve, 4, RDramaObjectDirectionTagSouth, 0, 0, RDramaActionTagMove),
        Figure(kInstructTypeObjectHide, 4)}},
  };
  // Each case becomes a complete drama of its own: the begin record, the preparation one by one,
  // the group record with its two members, then the closing record.
  for (const Case& c : cases) {
    stage->isUpdate = false;  // the clears complete every tween, the holding scene's wait with them
    std::vector<DramasData> records{InstructionRecord(kInstructTypeDramaBegin)};
    records.insert(records.end(), c.before.begin(), c.before.end());
    records.push_back(group);
    records.insert(records.end(), c.group.begin(), c.group.end());
    records.push_back(InstructionRecord(kInstructTypeDramaOver));
    engine::Ref<DramaMessageControl> drama = stage->CreatRDMC(records, "grouped");
    int frames = 0;
    // The reference is tested first because it turns false if the drama's object is destroyed
    // while frames run. The 600 frames only keep a stuck drama from looping forever; the real
    // bound is the 200 checked below.
    while (drama && drama->dmcState != kDMCStateEnd && frames < 600) {
      RunFrames(1);
      ++frames;
    }
    ASSERT_TRUE(drama) << c.what;
    EXPECT_EQ(drama->dmcState, kDMCStateEnd) << c.what;
    EXPECT_LT(frames, 200) << c.what;
    // The finished drama is removed so that the next case does not run beside it.
    engine::Destroy(drama->gameObject());
  }
}

// Facings such as 9, -1 and 77 and poses such as 99, -5 and 1000 lie outside the usual values, and
// the far points are the ends of the int range. Any sum on those coordinates has to be limited
// before it overflows.
TEST_F(StoryStageInstructions, OddFacingsPosesAndFarPointsNeitherCrashNorHoldTheDrama) {
  constexpr int kFar = std::numeric_limits<int>::max(), kFarBack = std::numeric_limits<int>::min();
  const DramasData records[] = {
      Figure(kInstructTypeObjectDisplay, 3, 9, 10, 10, 99),
      Figure(kInstructTypeObjectDisplay, 4, -1, 12, 10, -5),
      Figure(kInstructTypeObjectAction, 3, 0, 0, 0, 3),
      Figure(kInstructTypeObjectAction, 4, 0, 0, 0, 1000),
      Figure(kInstructTypeObjectSwerve, 3, 77, 0, 0, 99),
      Figure(kInstructTypeObjectMove, 4, -3, 14, 12),
      Figure(kInstructTypeObjectDisplay, 5, 0, kFar, kFar, 1),
      Figure(kInstructTypeObjectDisplay, 6, 0, kFarBack, kFarBack, 1),
  };
  for (const DramasData& record : records) {
    EXPECT_LT(Play(record), 120) << record.instructType << " facing " << record.direction << " pose "
                                 << record.rActionType;
    // Two more frames let the odd pose or facing be drawn and animated after its step has ended.
    RunFrames(2);
  }
  // The saved list follows the order in which heroes 3, 4, 5 and 6 were first shown, so entry 2 is
  // the far figure 5 and entry 3 the far figure 6.
  engine::Json saved = stage->DramaLayerDictionary();
  ASSERT_EQ(saved["DramaObjects"].size(), 4u);
  // Far points save, and sort, as the farthest numbers there are.
  const engine::Json& far = saved["DramaObjects"][2];
  EXPECT_EQ(engine::ReadInt(far, "CoordX"), kFar);
  EXPECT_EQ(engine::ReadInt(far, "CoordY"), kFar);
  const engine::Json& farBack = saved["DramaObjects"][3];
  EXPECT_EQ(engine::ReadInt(farBack, "CoordX"), kFarBack);
  ASSERT_NE(FigureOf(5), nullptr);
  ASSERT_NE(FigureOf(6), nullptr);
  EXPECT_EQ(FigureOf(5)->spriteRender->sortingOrder, kFar) << "far down the stage: drawn over everything";
  EXPECT_EQ(FigureOf(6)->spriteRender->sortingOrder, 1000 - kFar) << "far up the stage: drawn under everything";
}

// The new picture number is kept for the hero and read when his figure is made. The figure already
// standing stays at 8, and the one made after the clear gets 14, twice the record's index of 7.
TEST_F(StoryStageInstructions, NewPicturesReachOnlyAFigureMadeAfterTheSceneIsCleared) {
  BuildAndStart(Figure(kInstructTypeObjectDisplay, 4, 0, 10, 10));
  DramasData pictures = InstructionRecord(kInstructTypeSetRAnim);
  pictures.unitID = 4;
  pictures.index = 7;
  BuildAndStart(pictures);
  ASSERT_NE(FigureOf(4), nullptr);
  EXPECT_EQ(FigureOf(4)->imageNum, 8) << "a figure on the stage keeps its pictures";
  BuildAndStart(InstructionRecord(kInstructTypeRSceneInitialize));
  RunFrames(1);
  BuildAndStart(Figure(kInstructTypeObjectDisplay, 4, 0, 10, 10));
  ASSERT_NE(FigureOf(4), nullptr);
  EXPECT_EQ(FigureOf(4)->imageNum, 14);
}

// The first two points sit on either side of the switch: 386 - 4 * 108 = -46 still expects the low
// box, while 386 - 4 * 110 = -54 does not. The origin, at 386, checks the far end of the low side.
TEST_F(StoryStageInstructions, ADialogueMarksItsSpeakerAndSitsHighWhenHeStandsHigh) {
  struct Case {
    int x, y;  // world y = 386 - 4 (x + y)
    bool low;
  };
  for (Case c : {Case{60, 48, true}, Case{60, 50, false}, Case{0, 0, true}}) {
    // A fresh stage for each point also empties the panel record, which the check for exactly one
    // opening relies on.
    SetUp();
    BuildAndStart(Figure(kInstructTypeObjectDisplay, 3, RDramaObjectDirectionTagEast, c.x, c.y));
    DramaObject* figure = FigureOf(3);
    ASSERT_NE(figure, nullptr);
    DramasData dialog = InstructionRecord(kInstructTypeDialog);
    dialog.unitID = 3;
    ActionUnionPtr step = BuildAndStart(dialog);
    ASSERT_EQ(PanelOpenings().size(), 1u);
    // The third argument of the dialogue box tells it whether to sit low.
    EXPECT_EQ(PanelOpenings()[0].args[2].Get<bool>(), c.low) << c.x << "," << c.y;
    EXPECT_TRUE(figure->talkIcon1->activeSelf()) << "facing East shows the first mark";
    ClosePanel(kDialogUIPath);
    EXPECT_TRUE(step->isDone);
    EXPECT_FALSE(figure->talkIcon1->activeSelf());
    EXPECT_FALSE(figure->talkIcon2->activeSelf());
  }
}

// With no box there is no closing to end the step or take the mark away, so both must be settled
// while the step starts.
TEST_F(StoryStageInstructions, ALineWhoseBoxCannotOpenLeavesNoMarkOnItsSpeaker) {
  UIManager::RegisterUIClass<StandInPanel>("DialogUI");  // no dialogue box under its path
  BuildAndStart(Figure(kInstructTypeObjectDisplay, 3, RDramaObjectDirectionTagEast, 50, 50));
  DramaObject* figure = FigureOf(3);
  ASSERT_NE(figure, nullptr);
  DramasData dialog = InstructionRecord(kInstructTypeDialog);
  dialog.unitID = 3;
  ActionUnionPtr step = BuildAndStart(dialog);
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(step->isDone) << "nothing to wait for";
  EXPECT_FALSE(figure->talkIcon1->activeSelf());
  EXPECT_FALSE(figure->talkIcon2->activeSelf());
}

// The dialogue makes the missing figure itself but leaves its sprite inactive, so a speaker who
// was never displayed does not appear on the stage.
TEST_F(StoryStageInstructions, ASpeakerWithoutAFigureGetsAHiddenOneAndTheBoxGoesLow) {
  DramasData dialog = InstructionRecord(kInstructTypeDialog);
  dialog.unitID = 6;
  BuildAndStart(dialog);
  ASSERT_EQ(PanelOpenings().size(), 1u);
  EXPECT_TRUE(PanelOpenings()[0].args[2].Get<bool>());
  ASSERT_NE(FigureOf(6), nullptr);
  EXPECT_FALSE(FigureOf(6)->spriteRender->gameObject()->activeSelf());
}

TEST_F(StoryStageInstructions, TheStoryMenuEndsTheStorysDramaWhereItStands) {
  script = R"({"Story": [{"Dramas": [{"InstructType": 7}, {"InstructType": 19, "UnitID": 3, "CoordX": 5, "CoordY": 5},
    {"InstructType": 40}, {"InstructType": 23, "Message": 1}, {"InstructType": 8}]}]})";
  // The stage was already built from the holding script, so it has to be built again for the new
  // script to be read.
  SetUp();
  // SetUp cleared what the scene did as it started; play on from there.
  DramaMessageControl* story = stage->dmcStory.Get();
  ASSERT_NE(story, nullptr);
  RunFrames(10);
  EXPECT_EQ(story->dmcState, kDMCStateEnd);
  EXPECT_EQ(StoryHudCalls(), std::vector<std::string>{"DisplayUI"});
  // The record after the menu would open this panel, so its absence shows that the story stopped
  // at the menu and did not run on to its end.
  for (const PanelOpening& opening : PanelOpenings()) EXPECT_NE(opening.panel, "HeroLvUpMessageUI");
  EXPECT_FALSE(stage->isUpdate);
  EXPECT_NE(FigureOf(3), nullptr);
  EXPECT_TRUE(std::filesystem::exists(saves / "SaveData1")) << "the menu autosaves";
}

// The step destroys the stage that owns the drama running it, so nothing may touch the drama or
// the stage once that step returns. The message record behind it must not run either, which the
// single opened panel shows.
TEST_F(StoryStageInstructions, GameOverInsideTheStorysDramaTearsTheStageDownCleanly) {
  script = R"({"Story": [{"Dramas": [{"InstructType": 7}, {"InstructType": 19, "UnitID": 3},
    {"InstructType": 41}, {"InstructType": 23, "Message": 1}, {"InstructType": 8}]}]})";
  SetUp();
  RunFrames(10);
  EXPECT_EQ(DramaScene::Instance().layer.Get(), nullptr);
  EXPECT_EQ(PanelsOpened(), std::vector<std::string>{"BattleEndUI"});
  // More frames after the teardown would reveal a leftover callback or a second opening.
  RunFrames(5);
  EXPECT_EQ(PanelsOpened(), std::vector<std::string>{"BattleEndUI"});
}

// The jump leaves the current script while a second scene is still waiting in it. Neither the
// record after the jump nor that waiting scene may run, so the loading screen has to be the only
// panel opened.
TEST_F(StoryStageInstructions, AJumpInsideTheStorysDramaLeavesOnlyTheLoadingScreenForTheNewScene) {
  script = R"({"Story": [{"Dramas": [{"InstructType": 7}, {"InstructType": 19, "UnitID": 3},
    {"InstructType": 10, "Index": 2, "IsRDrama": true}, {"InstructType": 23, "Message": 1}, {"InstructType": 8}]},
    {"Dramas": [{"InstructType": 7}, {"InstructType": 23, "Message": 2}, {"InstructType": 8}]}]})";
  SetUp();
  RunFrames(10);
  EXPECT_EQ(DramaScene::Instance().layer.Get(), nullptr);
  EXPECT_EQ(PanelsOpened(), std::vector<std::string>{"LoadingUI"});
  // The count is asserted first because the next line indexes into the arguments.
  ASSERT_EQ(PanelOpenings()[0].args.size(), 2u);
  EXPECT_TRUE(PanelOpenings()[0].args[0].Get<bool>());
  // The jump's index has replaced the 90 set during SetUp, so the loading screen finds the new
  // story's number already in the data.
  EXPECT_EQ(Data().currentRDrama, 2);
  RunFrames(5);
  EXPECT_EQ(PanelsOpened(), std::vector<std::string>{"LoadingUI"}) << "no queued scene and no battle follow";
}

}  // namespace
