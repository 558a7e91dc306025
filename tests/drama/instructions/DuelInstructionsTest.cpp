// The duel instructions played by the interpreter on a recording battle map, with a stand-in duel
// overlay whose fighters and speech boxes record each call and the frame it came in, and whose
// sequences last a set time: which start is refused, who is bound to which fighter, and when each
// step begins and ends.
#include <gtest/gtest.h>

#include "battle/Unit.h"
#include "drama/DramaPanelInterfaces.h"
#include "drama/instructions/DramaSteps.h"
#include "drama/instructions/DuelInstructions.h"
#include "drama/script/InstructType.h"
#include "foundation/data/InfoComponent.h"
#include "tests/drama/FakeBattleMap.h"
#include "tests/drama/instructions/DuelStandIns.h"
#include "tests/drama/instructions/InstructionFixture.h"

namespace {

DramasData ArenaStart(int unitIDEnemy, int unitIDPlayer) {
  DramasData record = InstructionRecord(kInstructTypeArenaStart);
  record.unitIDEnemy = unitIDEnemy;
  record.unitIDPlayer = unitIDPlayer;
  return record;
}
// For blows and charges isEnemy names the side that strikes; the other side's step follows from
// it.
DramasData Side(int instructType, bool isEnemy) {
  DramasData record = InstructionRecord(instructType);
  record.isEnemy = isEnemy;
  return record;
}
DramasData Display(bool isEnemy, int message, int tag) {
  DramasData record = Side(kInstructTypeArenaDisplay, isEnemy);
  record.message = message;
  record.arenaActionTag = tag;
  return record;
}
DramasData Line(bool isEnemy, int message) {
  DramasData record = Side(kInstructTypeArenaDialog, isEnemy);
  record.message = message;
  return record;
}
DramasData Action(bool isEnemy, int tag) {
  DramasData record = Side(kInstructTypeArenaAction, isEnemy);
  record.arenaActionTag = tag;
  return record;
}
DramasData Blow(bool isEnemy, int tag, bool isCrit) {
  DramasData record = Side(kInstructTypeArenaAttackAction1, isEnemy);
  record.arenaAttack1ActionTag = tag;
  record.isCrit = isCrit;
  return record;
}
DramasData Charge(bool isEnemy, int tag, bool isBlock) {
  DramasData record = Side(kInstructTypeArenaAttackAction2, isEnemy);
  record.arenaAttack2ActionTag = tag;
  record.isBlock = isBlock;
  return record;
}

// Heroes 0 and 1 are the player's, 8 and 10 enemies, 9 a friend; each has a map unit of its own.
class Duel : public InstructionFixture {
 protected:
  void SetUp() override {
    InstructionFixture::SetUp();
    // The call list is static and outlives a test, so calls left from an earlier one would distort
    // the counts and frames.
    DuelCalls().clear();
    UIManager::RegisterUIClass<StandInOverlay>("GameArenaLayerUI");
    UIManager::RegisterUIClass<StandInMessage>("WinMessageUI");
    for (const char* path : {kGameArenaLayerUIPath, kWinMessageUIPath}) assets->Add(path, PanelTemplate(path));
    scoped.reset();  // a second SetUp in a table of cases starts a new map
    // The previous scope was made over this same member, so it has to go before the map is
    // overwritten.
    map = FakeBattleMap();
    scoped = std::make_unique<ScopedFakeBattleMap>(map);
    for (auto [hero, owner] : {std::pair{0, OwnerPlayer}, std::pair{1, OwnerPlayer}, std::pair{8, OwnerEnemy},
                               std::pair{9, OwnerFriend}, std::pair{10, OwnerEnemy}}) {
      // The hero number doubles as the column, with row 2 for all, so no two units share a cell.
      MapUnitId id = map.AddUnit(hero, owner, hero, 2);
      Unit* unit = engine::CreateGameObject("unit" + std::to_string(hero))->AddComponent<Unit>();
      unit->info = Data().UnitInfoWithNum(hero);
      unit->owner = owner;
      map.mapUnits[id] = unit;
    }
    dmc->dramaType = kDramaTypeS;
  }
  void TearDown() override {
    scoped.reset();
    InstructionFixture::TearDown();
  }

  // Null until the overlay has been opened, which the tests use to show that a step opened
  // nothing.
  static StandInOverlay* Overlay() { return dynamic_cast<StandInOverlay*>(Panel(kGameArenaLayerUIPath)); }
  // Plays the records on the test's controller until it ends or `seconds` have passed.
  void Play(std::vector<DramasData> records, float seconds = 10) {
    dmc->SetData(records, nullptr, kDramaTypeS);
    ASSERT_TRUE(dmc->Excute());
    // Ten seconds are at most 600 frames. Running out of frames is no failure here, so callers
    // that need the script to end check dmcState themselves.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && dmc->dmcState != kDMCStateEnd; ++frame) RunFrames(1);
  }
  // A duel of hero 0 against hero 8 already opened.
  void Opened() {
    auto steps = Build(ArenaStart(8, 0));
    ASSERT_EQ(steps.size(), 1u);
    Start(steps[0]);
    // The versus card lasts 1 s, which is 60 frames; 70 leave a margin. The calls are then cleared
    // so that tests count only what follows the opening.
    RunFrames(70);
    ASSERT_TRUE(steps[0]->isDone);
    DuelCalls().clear();
  }

  FakeBattleMap map;
  std::unique_ptr<ScopedFakeBattleMap> scoped;
};

TEST_F(Duel, AStartIsRefusedUnlessBothGeneralsStandAndExactlyOneIsAnEnemy) {
  struct Case {
    int unitIDEnemy, unitIDPlayer;
    const char* logged;
  };
  // No unit stands for heroes 50 and 60. Heroes 0 and 1 share an owner, as do 8 and 10, and 8
  // against 8 is one unit twice. Heroes 9 and 0 have different owners, but neither is an enemy, so
  // that pair gets its own message.
  const Case cases[] = {
      {8, 50, "unit1 or unit2 is null"}, {60, 0, "unit1 or unit2 is null"}, {0, 1, "unit1 owner = unit2"},
      {8, 8, "unit1 owner = unit2"},     {8, 10, "unit1 owner = unit2"},    {9, 0, "no duel"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    EXPECT_TRUE(Build(ArenaStart(c.unitIDEnemy, c.unitIDPlayer)).empty()) << c.unitIDEnemy << " " << c.unitIDPlayer;
    EXPECT_TRUE(log.Contains(c.logged)) << log.All();
  }
  EXPECT_EQ(Overlay(), nullptr) << "no overlay for a refused start";
  // The duel's later records then find no overlay and build nothing.
  engine::LogCapture log;
  for (const DramasData& record :
       {Display(true, 1, kArenaActionNormal), Line(false, 1), Side(kInstructTypeArenaDead, true), Action(true, 1),
        Blow(true, 0, false), Charge(true, 2, false), InstructionRecord(kInstructTypeArenaOver)})
    EXPECT_TRUE(Build(record).empty()) << record.instructType;
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 7) << log.All();
  // Without the scope there is no battle map, so even the valid pair 8 and 0 is refused.
  scoped.reset();
  log.Clear();
  EXPECT_TRUE(Build(ArenaStart(8, 0)).empty()) << "no duel outside a battle";
  EXPECT_TRUE(log.Contains("needs a battle map")) << log.All();
}

TEST_F(Duel, TheGeneralsAreBoundByTheirOwnersWhenTheStartBeginsAndTheStepEndsWithTheVersusCard) {
  for (auto [unitIDEnemy, unitIDPlayer] : {std::pair{8, 0}, std::pair{0, 8}}) {
    SetUp();
    auto steps = Build(ArenaStart(unitIDEnemy, unitIDPlayer));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(Overlay(), nullptr) << "a start built ahead opens nothing yet";
    Start(steps[0]);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->enemy->unit, map.mapUnits[MapUnitOfHero(8)]) << unitIDEnemy;
    EXPECT_EQ(Overlay()->player->unit, map.mapUnits[MapUnitOfHero(0)]) << unitIDEnemy;
    EXPECT_EQ(CountOf("overlay versus"), 1);
    EXPECT_FALSE(steps[0]->isDone);
    // 55 frames fall short of the card's 60 and 65 go past it, so the step must end with the
    // sequence and not at its start.
    RunFrames(55);
    EXPECT_FALSE(steps[0]->isDone);
    RunFrames(10);
    EXPECT_TRUE(steps[0]->isDone);
  }
}

TEST_F(Duel, RecordsOfASideNoStartHasBoundBuildNoStep) {
  // Opening the overlay directly skips the start, so it is there but neither fighter has a unit.
  ASSERT_NE(UIManager::Instance().OpenPopUI(kGameArenaLayerUIPath), nullptr);
  engine::LogCapture log;
  EXPECT_TRUE(Build(Display(true, 1, kArenaActionNormal)).empty());
  EXPECT_TRUE(log.Contains("no general is bound to the enemy side")) << log.All();
  // Only the player's fighter gets a unit, so a line for that side builds while a blow, which also
  // needs the enemy, does not.
  Overlay()->player->unit = map.mapUnits[MapUnitOfHero(0)];
  EXPECT_EQ(Build(Line(false, 1)).size(), 1u) << "the bound side speaks";
  EXPECT_TRUE(Build(Blow(false, kArenaAttack1ActionHit, false)).empty()) << "a blow needs both sides";
  EXPECT_EQ(Build(InstructionRecord(kInstructTypeArenaOver)).size(), 1u);
}

TEST_F(Duel, ADisplayShowsTheBoxAtItsFirstStepThenWaitsForTheFightersFadeAndAction) {
  // The action after the display serves as a clock mark: its call shows when the display step let
  // the script go on.
  Play({ArenaStart(8, 0), Display(true, 5001, kArenaActionHandWeapon), Action(true, kArenaActionNormal),
        InstructionRecord(kInstructTypeDramaOver)});
  ASSERT_EQ(dmc->dmcState, kDMCStateEnd);
  std::int64_t box = FrameOf("up DialogAnimWithHero 8 5001");
  std::int64_t fade = FrameOf("enemy AnimOfDisplayWith True 2");
  std::int64_t next = FrameOf("enemy AnimOfActionWithTag 1");
  ASSERT_GE(box, 0);
  EXPECT_GE(box, FrameOf("overlay versus") + 60) << "after the versus card";
  EXPECT_EQ(fade, box + 1) << "the fighter starts at the next update";
  EXPECT_NEAR(static_cast<double>(next - fade), 90, 2) << "1 s of fade and 0.5 s of action";
  EXPECT_TRUE(Overlay()->up.shown);
  EXPECT_FALSE(Overlay()->down.shown);
}

TEST_F(Duel, ALineOnABoxNeverShownChangesItsTextInvisiblyAndHoldsOneSecond) {
  Play({ArenaStart(8, 0), Line(false, 5002), Action(false, kArenaActionDefend),
        InstructionRecord(kInstructTypeDramaOver)});
  ASSERT_EQ(dmc->dmcState, kDMCStateEnd);
  EXPECT_EQ(Overlay()->down.talk, "5002");
  EXPECT_FALSE(Overlay()->down.shown);
  // The one second is 60 frames, counted from the text change to the call of the next action.
  EXPECT_NEAR(static_cast<double>(FrameOf("player AnimOfActionWithTag 4") - FrameOf("down SetTalk 5002")), 60, 2);
}

TEST_F(Duel, ADeathGreysThePortraitAtOnceAndThenPlaysTheFighterFalling) {
  Opened();
  auto steps = Build(Side(kInstructTypeArenaDead, false));
  ASSERT_EQ(steps.size(), 2u);
  // The greying step counts as done from the moment it is built, so nothing waits for it, yet it
  // still has to be started to do its work.
  EXPECT_TRUE(steps[0]->isDone);
  EXPECT_FALSE(steps[1]->isDone);
  Start(steps[0]);
  EXPECT_TRUE(Overlay()->down.grey);
  EXPECT_FALSE(Overlay()->down.shown) << "greyed whether shown or not";
  Start(steps[1]);
  EXPECT_EQ(CountOf("player AnimOfDead"), 1);
  RunFrames(35);
  EXPECT_TRUE(steps[1]->isDone);
}

TEST_F(Duel, TheStruckFighterAnswersInTheUpdateAfterTheStrikersBlow) {
  Play({ArenaStart(8, 0), Blow(false, kArenaAttack1ActionBlock, true), Action(true, kArenaActionNormal),
        InstructionRecord(kInstructTypeDramaOver)});
  ASSERT_EQ(dmc->dmcState, kDMCStateEnd);
  // The first flag marks the striker and the second the critical hit, so both fighters get True
  // for the crit but only the player gets True for the attack. Each sequence lasts 0.5 s, hence 30
  // frames to the answer and 30 more to the next action.
  std::int64_t strike = FrameOf("player AnimOfAttackAction1WithTag 1 True True");
  std::int64_t answer = FrameOf("enemy AnimOfAttackAction1WithTag 1 False True");
  ASSERT_GE(strike, 0);
  EXPECT_NEAR(static_cast<double>(answer - strike), 30, 2);
  EXPECT_NEAR(static_cast<double>(FrameOf("enemy AnimOfActionWithTag") - answer), 30, 2);
}

TEST_F(Duel, AChargeStartsBothFightersInOneUpdateAndGoesOnAfterTheLongerRun) {
  Opened();
  // The player's run lasts 1.5 s and the enemy's 0.5 s, so the next action must come after 90
  // frames; after 30 it would have followed the shorter run.
  Overlay()->player->seconds = 1.5f;
  dmc = NewController("charge", kDramaTypeS);
  // Not the drama's first record: that one Excute starts as a plain step, marker or not.
  Play({InstructionRecord(kInstructTypeWait), Charge(true, kArenaAttack2ActionChargeHit, false),
        Action(false, kArenaActionNormal), InstructionRecord(kInstructTypeDramaOver)});
  ASSERT_EQ(dmc->dmcState, kDMCStateEnd);
  std::int64_t enemy = FrameOf("enemy AnimOfAttackAction2WithTag 2 True False");
  std::int64_t player = FrameOf("player AnimOfAttackAction2WithTag 2 False False");
  ASSERT_GE(enemy, 0);
  EXPECT_EQ(player, enemy);
  EXPECT_NEAR(static_cast<double>(FrameOf("player AnimOfActionWithTag") - enemy), 90, 2);
}

TEST_F(Duel, AChargeWithNoRecordAfterItStillStartsBothFighters) {
  Opened();
  dmc = NewController("charge", kDramaTypeS);
  // No record ends this script, so Play is capped at 3 s, or 180 frames, and the test checks the
  // calls and not the end state.
  Play({InstructionRecord(kInstructTypeWait), Charge(false, kArenaAttack2ActionChargeHit, true)}, 3);
  EXPECT_EQ(CountOf("player AnimOfAttackAction2WithTag 2 True True"), 1);
  EXPECT_EQ(CountOf("enemy AnimOfAttackAction2WithTag 2 False True"), 1);
  EXPECT_EQ(FrameOf("player AnimOfAttackAction2WithTag"), FrameOf("enemy AnimOfAttackAction2WithTag"));
}

TEST_F(Duel, OnlyAChargeIsSynchronisedAndTheStepsNameTheirTags) {
  Opened();
  // The two steps are the attack and the defence. A charge puts a marker before them whose count
  // of 2 covers both, which is why it builds three.
  for (int tag : {kArenaAttack2ActionHit, kArenaAttack2ActionMoveHit}) {
    auto steps = Build(Charge(true, tag, true));
    ASSERT_EQ(steps.size(), 2u) << "no marker";
    EXPECT_EQ(steps[0]->synchronizationNums, 0);
  }
  auto charge = Build(Charge(true, kArenaAttack2ActionChargeHit, false));
  ASSERT_EQ(charge.size(), 3u);
  EXPECT_EQ(charge[0]->synchronizationNums, 2);
  EXPECT_EQ(charge[1]->dspt, "Arena Attack2 Action-Attack kArenaAttack2ActionChargeHit isBlock False");
  EXPECT_EQ(charge[2]->dspt, "Arena Attack2 Action-Defend kArenaAttack2ActionChargeHit isBlock False");
  auto blow = Build(Blow(true, kArenaAttack1ActionTumble, true));
  ASSERT_EQ(blow.size(), 2u);
  EXPECT_EQ(blow[0]->dspt, "Arena Attack Action-Attack kArenaAttack1ActionTumble isCrit True");
  EXPECT_EQ(blow[1]->dspt, "Arena Attack Action-Defend kArenaAttack1ActionTumble isCrit True");
  engine::LogCapture log;
  // The steps are dropped, because building alone writes the log line.
  Build(Action(true, kArenaActionRetreating));
  EXPECT_TRUE(log.Contains("loadS addArenaActionWith isEnemy True kArenaActionTag kArenaActionRetreating"));
}

TEST_F(Duel, TheEndClosesTheOverlayOnlyWhenItIsOnTop) {
  Opened();
  auto over = Build(InstructionRecord(kInstructTypeArenaOver));
  ASSERT_EQ(over.size(), 1u);
  // Already done when built, so the script has nothing to wait for; starting it is what closes the
  // overlay.
  EXPECT_TRUE(over[0]->isDone);
  ASSERT_NE(UIManager::Instance().OpenPopUI(kWinMessageUIPath), nullptr);
  Start(over[0]);
  EXPECT_TRUE(Overlay()->gameObject()->activeSelf()) << "another pop-up lies above it";
  ClosePanel(kWinMessageUIPath);
  Start(Build(InstructionRecord(kInstructTypeArenaOver))[0]);
  EXPECT_FALSE(Overlay()->gameObject()->activeSelf());
  EXPECT_EQ(Overlay()->enemy->unit, map.mapUnits[MapUnitOfHero(8)]) << "the fighters keep their generals";
}

}  // namespace
