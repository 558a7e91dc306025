// The step that applies an outcome (panel values, the record, the number shown, its length), the
// colour rules of the numbers, and the message and level-up steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleScriptHost.h"
#include "battle/rules/DamageNumbers.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"
#include "tests/battle/ActionQueueStepsFixture.h"

namespace {

constexpr int kTurtleMagic = 34;  // the demo table's turtle strategy

// ---- The colour rules -------------------------------------------------------------------------------

TEST(DamageNumbersTest, EachRuleShowsTheRightChangeInItsColour) {
  using DamageColors::kBlue, DamageColors::kGreen, DamageColors::kRed, DamageColors::kWhite;
  // The letters in the row names tell the rules apart: A is the strategy effect, B the defence,
  // and C with a number the state display in that mode.
  struct Case {
    const char* what;
    std::optional<DamageNumber> got;
    std::optional<DamageNumber> want;
  };
  auto number = [](int value, engine::Color colour) {
    return std::optional<DamageNumber>(DamageNumber{value, colour});
  };
  // The state display takes HP, MP, experience, weapon and armour experience in that order. Mode 1
  // shows the first change in that order, so {-15, 4, 8, 2, 3} gives -15. Mode 2 shows gains only,
  // so {-5, 10, 0, 0, 0} gives 10. With no change, A shows nothing but B still shows a 0.
  const Case cases[] = {
      {"A: no change shows nothing", DamageNumbers::ForStrategyEffect(0, 0), std::nullopt},
      {"B: no change shows a white 0", DamageNumbers::ForDefence(0, 0), number(0, kWhite)},
      {"A: a pure MP drain in blue", DamageNumbers::ForStrategyEffect(0, -6), number(-6, kBlue)},
      {"B: a pure MP drain in blue", DamageNumbers::ForDefence(0, -6), number(-6, kBlue)},
      {"A: HP loss beside MP loss in red", DamageNumbers::ForStrategyEffect(-12, -3), number(-12, kRed)},
      {"B: HP loss beside MP loss in red", DamageNumbers::ForDefence(-12, -3), number(-12, kRed)},
      {"A: a heal in green", DamageNumbers::ForStrategyEffect(30, 0), number(30, kGreen)},
      {"C 2: a heal in green", DamageNumbers::ForStateDisplay(2, {30, 0, 0, 0, 0}), number(30, kGreen)},
      {"C 2: an MP gain beside an HP loss in blue", DamageNumbers::ForStateDisplay(2, {-5, 10, 0, 0, 0}),
       number(10, kBlue)},
      {"C 2: losses only show nothing", DamageNumbers::ForStateDisplay(2, {-5, -3, 0, 0, 0}), std::nullopt},
      {"C 1: a loss in red first", DamageNumbers::ForStateDisplay(1, {-15, 4, 8, 2, 3}), number(-15, kRed)},
      {"C 1: experience in yellow", DamageNumbers::ForStateDisplay(1, {0, 0, 8, 2, 3}),
       number(8, DamageColors::kYellow)},
      {"C 1: weapon experience in orange", DamageNumbers::ForStateDisplay(1, {0, 0, 0, 2, 3}),
       number(2, DamageColors::kOrange)},
      {"C 1: armour experience in grey", DamageNumbers::ForStateDisplay(1, {0, 0, 0, 0, 3}),
       number(3, DamageColors::kGrey)},
      {"C 1: nothing changed shows nothing", DamageNumbers::ForStateDisplay(1, {}), std::nullopt},
      {"C 0 shows nothing", DamageNumbers::ForStateDisplay(0, {-15, 0, 8, 0, 0}), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stops here when only one side has a number, so the lines below do not read an empty
    // optional.
    ASSERT_EQ(c.got.has_value(), c.want.has_value());
    if (!c.want) continue;
    EXPECT_EQ(c.got->value, c.want->value);
    EXPECT_EQ(c.got->colour, c.want->colour);
  }
}

#ifdef WARBANNER_DEMO_RESOURCES

// ---- The state display ------------------------------------------------------------------------------

TEST_F(ActionQueueStepsTest, AStateDisplayShowsThenAppliesTheLossAndLastsOneSecond) {
  // With a maximum of 100 the panel values are easy to follow: 100 - 15 = 85, and the bar stands
  // at 0.85.
  SetHp(*player, 100, 100);
  queue->AddStateDisplayAnimWithUnitDic(RecordOf(*player, -15), 1);
  EXPECT_TRUE(player->isAffected);            // marked while built
  EXPECT_EQ(player->info->currentHP(), 100);  // applied only when played
  // Keeps a share in the step, so it can still be asked whether it is done as the queue runs on.
  ActionUnionPtr step = queue->actions.front();
  EXPECT_EQ(step->dspt, "AQ State Display");
  queue->Excute();
  int frames = FramesUntilDone(step);
  // At 60 frames a second one second is 60 frames; two frames of slack cover the start and the
  // end.
  EXPECT_NEAR(frames, 60, 2);
  EXPECT_EQ(player->info->currentHP(), 85);
  EXPECT_TRUE(Called("DisplayInfoMenuWithUnit " + std::to_string(kFootHero)));
  EXPECT_TRUE(Called("SetHpValue 0.85"));
  EXPECT_TRUE(Called("SetHpNum 85"));
  EXPECT_TRUE(Called(Bar(*player, "SetDamageText -15")));
  EXPECT_TRUE(Called(Bar(*player, "SetDamageColor 1 0 0 1")));
  EXPECT_FALSE(BarOf(*player).damageShown);  // hidden again at the end
  EXPECT_FALSE(player->info->charState.isWeak);
}

// 30 - 150 would be -120; both the unit and the panel must show 0 instead. At 0 of 100 the unit is
// under one fifth and so marked weak.
TEST_F(ActionQueueStepsTest, AnOverkillStopsAtZeroAndLeavesTheUnitWeak) {
  SetHp(*player, 30, 100);
  queue->AddStateDisplayAnimWithUnitDic(RecordOf(*player, -150), 1);
  ASSERT_GT(Play(), 0);
  EXPECT_EQ(player->info->currentHP(), 0);
  EXPECT_TRUE(Called("SetHpNum 0"));
  EXPECT_TRUE(Called("SetHpValue 0"));
  EXPECT_TRUE(player->info->charState.isWeak);
}

// The old 50 points are dropped, not added to: the unit ends with 8, not 58. The bar is shown full
// and the maximum is blank, while the number over the unit is still the real gain.
TEST_F(ActionQueueStepsTest, AtTheLevelCapThePanelShowsItsTextAndExperienceRestarts) {
  player->info->level = DataCache::GetInstance().maxLevel;
  player->info->currentExp = 50;
  auto record = RecordOf(*player);
  record->expDelta = 8;
  queue->AddStateDisplayAnimWithUnitDic(record, 1);
  ASSERT_GT(Play(), 0);
  EXPECT_TRUE(Called("SetExp 1"));
  EXPECT_TRUE(Called("SetExpTxt " + UITools::GetText(83)));
  EXPECT_TRUE(Called("SetExpMaxTxt "));
  EXPECT_EQ(player->info->currentExp, 8);
  EXPECT_TRUE(Called(Bar(*player, "SetDamageText 8")));
}

// The panel shows the sum ahead of time: 40 + 10 = 50 of 100, so the bar stands at 0.5.
TEST_F(ActionQueueStepsTest, BelowTheCapThePanelShowsTheExperienceToCome) {
  player->info->currentExp = 40;
  player->info->maxExp = 100;
  auto record = RecordOf(*player);
  record->expDelta = 10;
  queue->AddStateDisplayAnimWithUnitDic(record, 0);
  ASSERT_GT(Play(), 0);
  EXPECT_TRUE(Called("SetExpValue 0.5"));
  EXPECT_TRUE(Called("SetExpNum 50"));
  EXPECT_EQ(player->info->currentExp, 50);
  EXPECT_FALSE(Called(Bar(*player, "SetDamageShown 1")));  // mode 0 shows no number
}

TEST_F(ActionQueueStepsTest, TheTurtlesCasterHoldsItsDisplayHalfASecond) {
  const MagicData* turtle = DataCache::GetInstance().MagicWithNum(kTurtleMagic);
  // Guards against a changed demo table, in which this number could belong to another strategy.
  ASSERT_TRUE(turtle && turtle->numEffect == METurtle);
  auto caster = RecordOf(*player);
  caster->magic = turtle;
  // The displayed record is also the queue's attacker record, which makes this the caster's own
  // display. It lasts 30 frames instead of the usual 60.
  queue->unitATKDic = caster;
  queue->AddStateDisplayAnimWithUnitDic(caster, 1);
  ActionUnionPtr step = queue->actions.front();
  queue->Excute();
  EXPECT_NEAR(FramesUntilDone(step), 30, 2);
}

// The step copies the numbers when it is built but reads stateChange from the shared record when
// it plays. Changing both in between shows the split: the poison arrives, the loss of 50 does not.
TEST_F(ActionQueueStepsTest, TheStateChangesAreReadWhenTheDisplayPlays) {
  auto record = RecordOf(*player);
  queue->AddStateDisplayAnimWithUnitDic(record, 0);
  record->hpDelta = -50;  // a later change to the numbers does not reach the built step
  record->stateChange = {CharStateChangePoison};
  ASSERT_GT(Play(), 0);
  EXPECT_GT(player->info->charState.poison, 0);
  EXPECT_EQ(player->info->currentHP(), player->info->maxHP);
}

// The record must reach the unit even when no panel is there to show it, so HP drops to 85 while
// the panel calls are missing.
TEST_F(ActionQueueStepsTest, WithTheHudClosedTheDisplayStillAppliesItsRecord) {
  stepsHud.isOpen = false;
  SetHp(*player, 100, 100);
  // Empties the journal, so the checks below see only calls made from here on.
  calls.clear();
  queue->AddStateDisplayAnimWithUnitDic(RecordOf(*player, -15), 1);
  ASSERT_GT(Play(), 0);
  EXPECT_EQ(player->info->currentHP(), 85);
  EXPECT_FALSE(Called("SetHpNum 85"));
  EXPECT_FALSE(Called("DisplayInfoMenuWithUnit " + std::to_string(kFootHero)));
}

// ---- Messages and level-ups -----------------------------------------------------------------------

TEST_F(ActionQueueStepsTest, AMessageOpensTheBoxAndWaitsForItToClose) {
  // Two kinds with different times: 2 seconds make 120 frames and 1 second makes 60.
  struct Case {
    kMessageBoxType type;
    float seconds;
  };
  for (Case c : {Case{kMessageBoxTypeHeroLvUp, 2}, Case{kMessageBoxTypeMagicName, 1}}) {
    SCOPED_TRACE(c.seconds);
    queue->Clear();
    calls.clear();
    queue->AddMessage("hello", c.type);
    ActionUnionPtr step = queue->actions.front();
    // The number in the description is 3 for both kinds, so it does not tell them apart; the kind
    // is checked in the HUD call.
    EXPECT_EQ(step->dspt, "AQ Message 3 hello");
    EXPECT_FALSE(step->isDone);
    queue->Excute();
    EXPECT_TRUE(Called("ShowMessage hello kind " + std::to_string(static_cast<int>(c.type)) + " seconds " +
                       JournalNumber(c.seconds)));
    EXPECT_NEAR(FramesUntilDone(step), 60 * c.seconds, 2);
  }
}

// Returns false and drops the callback. A step that waited for the box to close would never
// finish, so it has to act on the returned value.
class RefusingHud : public RecordingBattleHud {
 public:
  using RecordingBattleHud::RecordingBattleHud;
  bool ShowMessage(const std::string&, kMessageBoxType, float, std::function<void()>) override { return false; }
};

TEST_F(ActionQueueStepsTest, AMessageThatCannotBeShownFinishesAtOnce) {
  {
    SCOPED_TRACE("HUD closed");
    stepsHud.isOpen = false;
    queue->AddMessage("hello", kMessageBoxTypeHeroLvUp);
    queue->Excute();
    EXPECT_TRUE(queue->actions.front()->isDone);
    EXPECT_TRUE(stepsHud.messages.empty());
  }
  {
    SCOPED_TRACE("the box refuses to open");
    RefusingHud refusing(calls);
    // The hook is a plain pointer to a local object, so it is set back before this block ends.
    GameHooks::Current().battleHud = &refusing;
    engine::LogCapture log;
    queue->Clear();
    queue->AddMessage("hello", kMessageBoxTypeHeroLvUp);
    queue->Excute();
    EXPECT_TRUE(queue->actions.front()->isDone);
    EXPECT_TRUE(log.Contains("the message box did not open"));
    GameHooks::Current().battleHud = &stepsHud;
  }
}

// A battle screen whose strategy call animation is missing, or belongs to an image that is torn
// down while it plays.
class CallAnimationHud : public RecordingBattleHud {
 public:
  using RecordingBattleHud::RecordingBattleHud;
  // The sequence belongs to the image, so destroying the image ends it early. Its 1.6 seconds are
  // about 96 frames, far more than the test waits.
  std::shared_ptr<engine::Sequence> AnimOfAddMagicEffectWith(int) override {
    if (!image) return nullptr;
    std::shared_ptr<engine::Sequence> call = engine::NewSequence(image);
    call->AppendInterval(1.6f);
    return call;
  }
  engine::GameObject* image = nullptr;
};

TEST_F(ActionQueueStepsTest, AStrategyCallThatCannotPlayOrIsTornDownLetsTheQueueGoOn) {
  MagicData magic;
  magic.numAnimCall = 3;
  // One pass without an image, where no animation exists, and one whose image is destroyed midway.
  for (bool torn : {false, true}) {
    SCOPED_TRACE(torn ? "image destroyed while playing" : "no animation");
    CallAnimationHud screen(calls);
    GameHooks::Current().battleHud = &screen;
    if (torn) screen.image = engine::CreateGameObject("dramaMagicEffect");
    engine::LogCapture log;
    queue->Clear();
    queue->AddMagicAnimCallWithMagic(magic, *player, nullptr);
    // A second step shows that the queue moved past the call instead of merely stopping.
    queue->AddFunction([] {}, "after");
    queue->Excute();
    // Lets the animation get under way first, so the image is destroyed while the step is waiting
    // for it.
    RunFrames(2);
    if (torn) engine::Destroy(screen.image);
    // The limit of 20 frames is shorter than the animation, so the torn pass succeeds only if the
    // loss of the image releases the step.
    EXPECT_GT(Play(20), 0);
    EXPECT_EQ(queue->index, 1);
    if (!torn) EXPECT_TRUE(log.Contains("no call animation 3"));
    // The screen is local to this pass, so the hook must not keep pointing at it.
    GameHooks::Current().battleHud = &stepsHud;
  }
}

TEST_F(ActionQueueStepsTest, AnArmourLevelUpThatCannotHappenShowsNoMessage) {
  player->info->EquipArmor(std::make_shared<EquipmentUnit>(DataCache::GetInstance().ArmorWithNum(0)));
  ASSERT_TRUE(player->info->armor && player->info->armor->equipment);
  // 40 points are too few for a level and 100 are enough. Both passes build the same two steps;
  // whether the level and its message happen is decided when they play.
  for (int exp : {40, 100}) {
    SCOPED_TRACE(exp);
    queue->Clear();
    stepsHud.messages.clear();
    EquipmentUnit& armor = *player->info->armor;
    armor.exp = exp;
    // Level and value are read before anything plays, since the message text is put together at
    // build time from the present level plus 1 and the present value plus the item's growth.
    int level = armor.level;
    int value = armor.ValueAbility();
    std::string text = UITools::GetText(
        174, {UITools::GetText(player->info->hero.name), UITools::GetText(armor.equipment->name),
              std::to_string(level + 1), std::to_string(value), std::to_string(value + armor.equipment->grow)});
    queue->AddArmorLevelUpWithUnitDic(RecordOf(*player));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"AQ Armor Lvup", "AQ Message 3 " + text}));
    ASSERT_GT(Play(), 0);
    if (exp < 100) {
      EXPECT_EQ(armor.level, level);
      EXPECT_TRUE(stepsHud.messages.empty());
    } else {
      EXPECT_EQ(armor.level, level + 1);
      EXPECT_EQ(stepsHud.messages, std::vector<std::string>{text});
    }
  }
}

// A second strike builds its item level-up steps again on the same gain: only the first raises the
// item, and only its message shows.
TEST_F(ActionQueueStepsTest, ALevelUpBuiltTwiceForOneGainRaisesTheItemOnceWithOneMessage) {
  // The two records are separate, but both builds refer to the same item. The first step to play
  // uses up the gain, so the second finds too little experience and must skip its message as well.
  const DataCache& data = DataCache::GetInstance();
  player->info->EquipArmor(std::make_shared<EquipmentUnit>(data.ArmorWithNum(0)));
  player->info->EquipWeapon(std::make_shared<EquipmentUnit>(data.WeaponWithNum(0)));
  for (bool weapon : {false, true}) {
    SCOPED_TRACE(weapon ? "weapon" : "armour");
    queue->Clear();
    stepsHud.messages.clear();
    EquipmentUnit& item = weapon ? *player->info->weapon : *player->info->armor;
    ASSERT_TRUE(item.equipment);
    item.exp = 100;
    int level = item.level;
    for (int strike = 0; strike < 2; ++strike) {
      if (weapon)
        queue->AddWeaponLevelUpWithUnitDic(RecordOf(*player));
      else
        queue->AddArmorLevelUpWithUnitDic(RecordOf(*player));
    }
    // A level-up step and a message for each of the two strikes. Both strikes build in full, so
    // the second is dropped only during play.
    ASSERT_EQ(queue->actions.size(), 4u);
    ASSERT_GT(Play(), 0);
    EXPECT_EQ(item.level, level + 1);
    EXPECT_EQ(stepsHud.messages.size(), 1u);
  }
}

// The message is built before the level changes, so it has to add the gain itself: a unit at level
// 5 gaining 2 is announced at level 7 while it still stands at 5.
TEST_F(ActionQueueStepsTest, AUnitLevelUpNamesTheLevelAfterTheGainAndRaisesIt) {
  int level = player->info->level;
  std::string hero = UITools::GetText(player->info->hero.name);
  queue->AddUnitLevelUpWithUnitDic(RecordOf(*player), 2);
  std::vector<std::string> steps = Steps();
  // The two reads below need at least two steps.
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps[0], "AQ Unit Lvup");
  EXPECT_EQ(steps[1], "AQ Message 3 " + UITools::GetText(172, {hero, std::to_string(level + 2)}));
  EXPECT_EQ(player->info->level, level);
  ASSERT_GT(Play(), 0);
  EXPECT_EQ(player->info->level, level + 2);
  // Whatever follows the level-up step must be a message, so one fewer message than steps is
  // expected.
  EXPECT_EQ(stepsHud.messages.size(), steps.size() - 1);
}

// ---- Steps on a unit ----------------------------------------------------------------------------------

TEST_F(ActionQueueStepsTest, AStepWhoseUnitIsDestroyedWhilePlayingLetsTheQueueGoOn) {
  queue->AddBattleAction(SDramaActionTagRoundSlow, *player);
  queue->AddFunction([] {}, "after");
  queue->Excute();
  // The unit goes while its action is the running step. The step can no longer end through the
  // unit, yet the queue has to finish within 60 frames.
  engine::Destroy(player->gameObject());
  EXPECT_GT(Play(60), 0);
}

TEST_F(ActionQueueStepsTest, TheBuildersDescribeTheirSteps) {
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  // Attacker and defenders are set first, because the attack, defence and stand builders take
  // their units from the queue and not from an argument.
  queue->unitATKDic = RecordOf(*player);
  queue->unitDEFsDic = {RecordOf(*enemy, -5)};
  // North is passed on purpose: with a unit to face, the direction follows that unit, and the
  // enemy at y 5 lies south of the player at y 4.
  queue->AddBattleSwerveWithUnit(*player, enemy, SDramaObjectDirectionTagNorth);
  queue->AddPlayMagicPreSound();
  queue->AddAttackAnim();
  queue->AddDefendAnim();
  queue->AddStandAnim();
  queue->AddSynchronizationActionWithNums(2);
  queue->AddUnitEndTurnWithUnit(*enemy, 0);
  // A type of -1 adds no step, so the expected list ends with the end of the turn.
  queue->AddWeatherTypeSetWithType(-1);  // nothing
  EXPECT_EQ(Steps(),
            (std::vector<std::string>{"AQ Swerve", "AQ Center Camera", "AQ AttackAction", "AQ DefendAction",
                                      "AQ Attacker StandAnim", "AQ Defender StandAnim " + enemy->gameObject()->name(),
                                      "AQ Synchronization", "AddUnitEndTurnWithUnit"}));
  EXPECT_EQ(queue->actions[0]->actionDirTag, SDramaObjectDirectionTagSouth);  // toward the enemy below
  EXPECT_EQ(queue->actions[6]->synchronizationNums, 2);
}

// A block with no HP change shows a white 0. The step fixes the number when it is built, so the
// -40 written afterwards must not appear.
TEST_F(ActionQueueStepsTest, ADefenceShowsItsNumberWhileItPlays) {
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  queue->unitATKDic = RecordOf(*player);
  auto blocked = RecordOf(*enemy);
  blocked->isBlock = true;
  queue->unitDEFsDic = {blocked};
  queue->AddDefendAnim();
  blocked->hpDelta = -40;  // a second strike recomputing the record does not reach the built step
  ASSERT_GT(Play(), 0);
  EXPECT_TRUE(Called(Bar(*enemy, "SetDamageText 0")));
  EXPECT_TRUE(Called(Bar(*enemy, "SetDamageColor 1 1 1 1")));
  EXPECT_FALSE(BarOf(*enemy).damageShown);
}

TEST_F(ActionQueueStepsTest, ADefenderStandsWeakWhenTheHitLeavesAtMostOneFifth) {
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  // The changes are -30 and -29, which leave 20 and 21 of 100. Since 20 * 5 = 100 is still weak
  // and 105 is not, these two values sit on either side of the limit.
  for (int left : {20, 21}) {
    SCOPED_TRACE(left);
    queue->Clear();
    SetHp(*enemy, 50, 100);
    // Cleared in each pass, so the pose of one pass cannot come from the mark left by the other.
    enemy->info->charState.isWeak = false;
    queue->unitATKDic = RecordOf(*player);
    queue->unitDEFsDic = {RecordOf(*enemy, left - 50)};
    queue->AddStandAnim();
    SetHp(*enemy, 100, 100);  // the pose was fixed when the steps were built
    ASSERT_GT(Play(), 0);
    // One check for both passes: the weak pose must show for 20 and must not show for 21.
    EXPECT_EQ(enemy->mySprite->nowAnimName == standWeak, left == 20);
  }
}

// The defence would show a 0 for no change, but a strategy shows nothing. An MP loss alone is
// shown, and beside an HP loss the HP number wins, so {-12, -3} shows -12.
TEST_F(ActionQueueStepsTest, AStrategyEffectShowsItsNumberByTheStrategyRule) {
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  const MagicData* magic = DataCache::GetInstance().MagicWithNum(kTurtleMagic);
  ASSERT_NE(magic, nullptr);
  struct Case {
    int hpDelta, mpDelta;
    const char* shown;  // the text, or none
  };
  for (Case c : {Case{0, -6, "-6"}, Case{0, 0, nullptr}, Case{-12, -3, "-12"}}) {
    SCOPED_TRACE(std::to_string(c.hpDelta) + " " + std::to_string(c.mpDelta));
    queue->Clear();
    calls.clear();
    queue->AddMagicAnimMeffWithDEF(*magic, RecordOf(*enemy, c.hpDelta, c.mpDelta));
    EXPECT_EQ(Steps(), std::vector<std::string>{"Meff Anim"});
    ASSERT_GT(Play(), 0);
    // Covers both directions: a number must appear when a text is expected and stay hidden when
    // none is.
    EXPECT_EQ(Called(Bar(*enemy, "SetDamageShown 1")), c.shown != nullptr);
    if (c.shown) EXPECT_TRUE(Called(Bar(*enemy, std::string("SetDamageText ") + c.shown)));
    EXPECT_FALSE(BarOf(*enemy).damageShown);
  }
}

TEST_F(ActionQueueStepsTest, TheStrategyGroupsCentreMarkAndPlayOneStepPerTarget) {
  Unit* first = Place(kEnemyHero, 4, 5, OwnerEnemy);
  Unit* second = Place(kOtherFootHero, 5, 5, OwnerEnemy);
  // Copies of the table's entry, so that target can be changed without touching the shared data.
  MagicData chosen = *DataCache::GetInstance().MagicWithNum(kTurtleMagic);
  chosen.target = 0;
  MagicData untargeted = chosen;
  untargeted.target = 2;
  auto poisoned = RecordOf(*first);
  poisoned->stateChange = {CharStateChangePoison};
  auto stopped = RecordOf(*second);
  stopped->stateChange = {CharStateChangeStop};
  queue->unitDEFsDic = {poisoned, stopped};
  queue->AddMagicAnimMeffWithMagic(chosen);
  queue->AddMagicAnimMeffWithMagic(untargeted);
  queue->AddMagicAnimSeffWithMagic(chosen);
  queue->AddDragonAnimMeff(chosen, stopped);
  // Read in four groups: the targeted effect centres the camera, marks two and plays two; the one
  // with target 2 does the same without centring; the state effect marks two and plays two; the
  // dragon centres, marks one and plays one.
  EXPECT_EQ(Steps(),
            (std::vector<std::string>{"Center to Unit Chosed", "AQ Synchronization", "Meff Anim", "Meff Anim",
                                      "AQ Synchronization", "Meff Anim", "Meff Anim", "AQ Synchronization", "Seff Anim",
                                      "Seff Anim", "Center to Unit Chosed", "AQ Synchronization", "Meff Anim"}));
  // The number in a synchronization step must match the effect steps that follow it: two for the
  // groups at 1 and 7, and one for the dragon's at 11.
  EXPECT_EQ(queue->actions[1]->synchronizationNums, 2);
  EXPECT_EQ(queue->actions[7]->synchronizationNums, 2);
  EXPECT_EQ(queue->actions[11]->synchronizationNums, 1);
  EXPECT_GT(Play(), 0);
}

// Notes every scan it is asked for, and reports a started drama only for a unit's exit and only
// while startsDrama is set.
class ExitScanHost : public DefaultBattleScriptHost {
 public:
  kDMCState DmcStoryState() const override { return kDMCStateEnd; }
  bool BeginTestCondition(TestType testType, int checkIndex) override {
    scans.emplace_back(testType, checkIndex);
    return testType == TestType::UnitExit && startsDrama;
  }
  bool startsDrama = false;
  std::vector<std::pair<TestType, int>> scans;
};

TEST_F(ActionQueueStepsTest, AnExitWhoseScanStartsADramaParksTheQueueInsteadOfLeaving) {
  ExitScanHost host;
  GameHooks::Current().battleScriptHost = &host;
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  // The drama pass comes first because the enemy does not leave in it, so the same unit can still
  // exit in the second pass.
  for (bool drama : {true, false}) {
    SCOPED_TRACE(drama);
    queue->Clear();
    host.scans.clear();
    host.startsDrama = drama;
    map->isLogicalTesting = false;
    SetHp(*enemy, 0, 100);
    queue->AddFunction([] {}, "before");
    // The queue is already running when the exit is added, so parking it shows as a change of
    // state.
    queue->Excute();
    queue->AddExitUnitWithUnit(*enemy, true, 2);
    // The last argument of the exit call reaches the scan unchanged as its check index.
    EXPECT_EQ(host.scans.front(), std::make_pair(TestType::UnitExit, 2));
    if (drama) {
      // The exit is not added at all: the queue waits with only the earlier step, and the enemy
      // stays on the map.
      EXPECT_EQ(queue->aqState, kAQStateWaitLastProc);
      EXPECT_EQ(Steps(), std::vector<std::string>{"AQ Func before"});
      continue;
    }
    EXPECT_EQ(Steps(), (std::vector<std::string>{"AQ Func before", "AQ Unit Exit"}));
    // The scan during the build may have touched this flag, so it is cleared again before the
    // queue plays.
    map->isLogicalTesting = false;
    ASSERT_GT(Play(), 0);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    // Counts the entries instead of looking for one, so a unit listed twice among the dead would
    // also fail.
    EXPECT_EQ(std::count(map->deathUnits.begin(), map->deathUnits.end(), enemy), 1);
  }
  // The host is a local object, so the hook is cleared before it goes out of scope.
  GameHooks::Current().battleScriptHost = nullptr;
}

#endif

}  // namespace
