// The story instructions that change the campaign rather than the stage: sortie limits, the
// leader's portrait, figure pictures, levels, event and chapter names, game over, and the end of a
// scene in a story; and which codes need the story stage at all.
#include <gtest/gtest.h>

#include "drama/instructions/StoryInstructions.h"
#include "tests/drama/instructions/StoryInstructionsFixture.h"

namespace {

using StoryInstructions = StoryInstructionsFixture;

// Only the three sortie fields are filled, and the lists are taken by value and moved into the
// record, so a caller's lists stay untouched.
DramasData SortieLimit(std::vector<int> limited, std::vector<int> unBattle, int maxNum) {
  DramasData record = InstructionRecord(kInstructTypeLimitPlayerBattle);
  record.unitsIDLimited = std::move(limited);
  record.unitsIDUnBattle = std::move(unBattle);
  record.maxNum = maxNum;
  return record;
}

// Each expected sortie starts from the leader, hero 0, adds the limited heroes in list order,
// drops repeats and heroes who are not the player's, and then takes out whoever is barred. In the
// last row {3, 5} first gives 0, 3, 5; barring {3, 9} removes 3 and leaves {0, 5}. The barred list
// is expected exactly as the record gives it, so 9 stays in it although 9 was never among the
// limited.
TEST_F(StoryInstructions, SortieLimitsFixTheLeaderAndTheNamedPlayersAndBarTheOthers) {
  struct Case {
    std::vector<int> limited, unBattle;
    std::vector<int> sortie, barred;
  };
  const Case cases[] = {
      {{3, 8}, {5}, {0, 3}, {5}},        // 8 is not the player's
      {{0, 3, 3}, {}, {0, 3}, {}},       // each general once: two map units would share one record
      {{}, {}, {0}, {}},                 // absent lists
      {{3, 5}, {3, 9}, {0, 5}, {3, 9}},  // barring takes a fixed member out
  };
  for (const Case& c : cases) {
    // Every row starts from a fresh fixture; otherwise the lists and player marks of the row
    // before would leak into this one.
    SetUp();
    for (int num : {0, 3, 5, 9}) Hero(num)->isPlayer = true;
    // Stale entries that no row expects: hero 9 twice in the sortie and hero 8 barred. They show
    // that the step replaces both lists instead of adding to them, even when the record's own
    // lists are empty.
    Data().battlePlayerUnits = {Hero(9), Hero(9)};
    Data().unitsForceUnbattle = {Hero(8)};
    ActionUnionPtr step = BuildAndStart(SortieLimit(c.limited, c.unBattle, 6));
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->isDone);
    std::string label = testing::PrintToString(c.limited) + " " + testing::PrintToString(c.unBattle);
    EXPECT_EQ(HeroNumbers(Data().battlePlayerUnits), c.sortie) << label;
    EXPECT_EQ(HeroNumbers(Data().unitsForceUnbattle), c.barred) << label;
    EXPECT_EQ(Data().maxBattlePlayerNum, 6);
  }
}

// The type is added to the base of the set the current head belongs to, which is 0 for heads 1 and
// 3 and 4 for heads 4 and 5. Head 5 with type 2 therefore becomes 4 + 2 = 6 and not 2, while head
// 3 with type 1 goes back to 1.
TEST_F(StoryInstructions, AHeadStateChangesOnlyTheLeadersPortraitWithinItsSet) {
  struct Case {
    int numHead, type, result;
  };
  for (Case c : {Case{3, 1, 1}, Case{4, 1, 5}, Case{5, 2, 6}, Case{1, 2, 2}}) {
    SetUp();
    Hero(0)->hero.numHead = c.numHead;
    // Read after SetUp, since it is compared with the same hero once the step has run in this
    // pass.
    int othersHead = Hero(3)->hero.numHead;
    DramasData record = InstructionRecord(kInstructTypeSetHeadState);
    record.type = c.type;
    ActionUnionPtr step = BuildAndStart(record);
    EXPECT_TRUE(step->isDone);
    EXPECT_EQ(Hero(0)->hero.numHead, c.result) << c.numHead << " type " << c.type;
    EXPECT_EQ(Hero(3)->hero.numHead, othersHead);
  }
}

// The stored number is twice the script's index, so index 7 becomes 14. Build and Start are called
// apart here to show that building a step leaves the hero's old picture, 8, in place.
TEST_F(StoryInstructions, FigurePicturesComeInPairs) {
  DramasData record = InstructionRecord(kInstructTypeSetRAnim);
  record.unitID = 4;
  record.index = 7;
  auto steps = Build(record);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(Hero(4)->hero.numRAnim, 8) << "changed only when the step starts";
  Start(steps[0]);
  EXPECT_EQ(Hero(4)->hero.numRAnim, 14);
}

// The hero's level is a gain on top of what the roster record holds, so the test compares with the
// level read beforehand.
TEST_F(StoryInstructions, LevelsAndTroopLevelsChangeOnTheRosterRecord) {
  int before = Hero(3)->level;
  DramasData level = InstructionRecord(kInstructTypeLevelUpHero);
  level.unitID = 3;
  level.level = 4;
  BuildAndStart(level);
  EXPECT_EQ(Hero(3)->level, before + 4);

  DramasData team = InstructionRecord(kInstructTypeLevelUpTeam);
  team.unitID = 3;
  team.teamLevel = 2;
  BuildAndStart(team);
  ASSERT_NE(Hero(3)->team, nullptr);
  EXPECT_EQ(Hero(3)->team->level, 2);

  // The level record is used again with an unknown hero. The step must log the number and still
  // count as done, because an unfinished step would hold the drama.
  engine::LogCapture log;
  level.unitID = 400;  // no such hero
  ActionUnionPtr step = BuildAndStart(level);
  EXPECT_TRUE(step->isDone);
  EXPECT_TRUE(log.Contains("hero 400 has no roster record"));
}

// The text table is swapped between Build and Start. The name from the first table must win, which
// proves that the lookup happens while the record is built and that the step only stores the
// finished text.
TEST_F(StoryInstructions, TheEventNameIsTakenWhenTheRecordIsReachedAndShownPanelsRefresh) {
  Data().dramaLanguageDic = {{"40", "The ford at dawn"}};
  UIManager::Instance().OpenUI(kDramaLayerUIPath);
  DramasData record = InstructionRecord(kInstructTypeSetEventName);
  record.eventName = 40;
  auto steps = Build(record);
  Data().dramaLanguageDic = {{"40", "a later table"}};
  // Counted right before Start, so that the one extra refresh can only come from the step and not
  // from opening the panel or building the record.
  int refreshes = PanelRefreshes();
  Start(steps[0]);
  EXPECT_EQ(Data().eventName, "The ford at dawn");
  EXPECT_EQ(PanelRefreshes(), refreshes + 1);

  record.eventName = 41;
  BuildAndStart(record);
  EXPECT_EQ(Data().eventName, "41") << "an id without a text shows its digits";
}

// The card receives the chapter number as an int and the name as text already looked up, in that
// order. No passing of time ends the step within 120 frames; closing the panel does, and in the
// same call.
TEST_F(StoryInstructions, TheChapterCardHoldsTheDramaUntilItCloses) {
  Data().dramaLanguageDic = {{"12", "Across the River"}};
  DramasData record = InstructionRecord(kInstructTypeSetChapterName);
  record.chapterNum = 2;
  record.chapterName = 12;
  ActionUnionPtr step = BuildAndStart(record);
  EXPECT_FALSE(step->isDone);
  ASSERT_EQ(PanelOpenings().size(), 1u);
  EXPECT_EQ(PanelOpenings()[0].panel, "ChapterUI");
  const UIArgs& args = PanelOpenings()[0].args;
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[0].Get<int>(), 2);
  EXPECT_EQ(args[1].Get<std::string>(), "Across the River");
  RunFrames(120);
  EXPECT_FALSE(step->isDone);
  ClosePanel(kChapterUIPath);
  EXPECT_TRUE(step->isDone);
}

TEST_F(StoryInstructions, AChapterCardThatCannotOpenDoesNotHoldTheDrama) {
  UIManager::RegisterUIClass<StandInPanel>("ChapterUI");
  engine::LogCapture log;
  ActionUnionPtr step = BuildAndStart(InstructionRecord(kInstructTypeSetChapterName));
  EXPECT_TRUE(step->isDone);
  EXPECT_TRUE(log.Contains(kChapterUIPath));
}

// The drama runs through Excute rather than as a single step, with a Wait queued behind the game
// over, to show that nothing opens a further panel in the frames after it.
TEST_F(StoryInstructions, GameOverClearsTheSceneAndOpensOnlyTheEndScreen) {
  UIManager::Instance().OpenUI(kDramaLayerUIPath);
  engine::Ref<DramaMessageControl> drama(dmc);
  dmc->SetData({InstructionRecord(kInstructTypeGameOver), InstructionRecord(kInstructTypeWait)}, nullptr, kDramaTypeR);
  // Forgets the drama layer opened above, so the list holds only what the drama itself opens.
  PanelOpenings().clear();
  EXPECT_TRUE(dmc->Excute());
  EXPECT_EQ(PanelsOpened(), std::vector<std::string>{"BattleEndUI"});
  EXPECT_TRUE(PanelOpenings()[0].args.empty());
  EXPECT_EQ(Panel(kDramaLayerUIPath), nullptr) << "every earlier panel was released";
  RunFrames(3);
  EXPECT_EQ(PanelsOpened(), std::vector<std::string>{"BattleEndUI"});
}

// A step is still built, so the drama has something to pass over; it is finished as soon as it
// starts, opens no panel and logs no error.
TEST_F(StoryInstructions, EndSceneInAStoryDoesNothing) {
  engine::LogCapture log;
  ActionUnionPtr step = BuildAndStart(InstructionRecord(kInstructTypeEndScene));
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(step->isDone);
  EXPECT_TRUE(PanelOpenings().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The fixture has no story stage. A code that needs one must build no step and log exactly one
// error, while the other codes must build exactly one step and log the builder they went through.
TEST_F(StoryInstructions, StageCodesWithoutAStageBuildNothingTheOthersNeedNone) {
  const int stageCodes[] = {kInstructTypeObjectDisplay, kInstructTypeObjectMove,       kInstructTypeObjectAction,
                            kInstructTypeChangeBg,      kInstructTypeMapDisplayHead,   kInstructTypeMapMoveHead,
                            kInstructTypeMapHideHead,   kInstructTypeRSceneInitialize, kInstructTypeObjectSwerve,
                            kInstructTypeObjectHide,    kInstructTypeRMapClear,        kInstructTypeDisplayUI};
  for (int code : stageCodes) {
    SetUp();
    // A new capture in each pass keeps the count of one error per code; a shared one would add up
    // over the loop.
    engine::LogCapture log;
    EXPECT_TRUE(Build(InstructionRecord(code)).empty()) << code;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << code;
    EXPECT_TRUE(log.Contains("story stage")) << code;
  }
  struct Free {
    int code;
    const char* built;
  };
  const Free freeCodes[] = {{kInstructTypeSetHeadState, "loadR addSetHeadStateWithType"},
                            {kInstructTypeLevelUpHero, "loadR addLevelUpHeroWithUnit"},
                            {kInstructTypeLevelUpTeam, "loadR addLevelUpTeamWithUnit"},
                            {kInstructTypeLimitPlayerBattle, "loadR addLimitPlayerBattleWithUnitsForced"},
                            {kInstructTypeSetEventName, "loadR addSetEventNameWithString"},
                            {kInstructTypeSetChapterName, "loadR addSetChapterNameWithNum"},
                            {kInstructTypeSetRAnim, "loadR addSetUnitRAnimWithUnit"},
                            {kInstructTypeGameOver, "loadR gameOver"},
                            {kInstructTypeEndScene, "loadR addEndScene"}};
  // These records carry no fields beyond their code and are only built, never started, so the row
  // checks the choice of builder and not the effect of the step.
  for (const Free& c : freeCodes) {
    SetUp();
    engine::LogCapture log;
    EXPECT_EQ(Build(InstructionRecord(c.code)).size(), 1u) << c.code;
    EXPECT_TRUE(log.Contains(c.built)) << c.code;
  }
  // Other families' codes are not this one's.
  for (int code : {kInstructTypeWait, kInstructTypeDialog, kInstructTypeSetGlobalVar, kInstructTypeBattleMove})
    EXPECT_FALSE(LoadStoryInstruct(*dmc, InstructionRecord(code))) << code;
}

}  // namespace
