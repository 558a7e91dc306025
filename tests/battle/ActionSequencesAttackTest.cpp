// The steps a common attack, an item use and a turn start put into the action queue, in their
// order, played to the end on the manual clock; the second strike's numbers; the battle-last step's
// parking and resumption; a computer unit's strike right after its walk.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleScriptHost.h"
#include "battle/rules/UnitAction.h"
#include "foundation/data/Bag.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/SundryUnit.h"
#include "tests/battle/ActionSequencesFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

constexpr int kNoCounterAssist = 22;
constexpr int kIgnoreSecondStrikeAssist = 33;  // the second strike and criticals do not reach its wearer
constexpr int kReachAssist = 21;
constexpr int kSiegeTeamLevel2 = 14;
constexpr int kHealSundry = 0;

TEST_F(ActionSequencesTest, APlayersStrikeOnOneTargetWithACounterPlaysInItsFixedOrder) {
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  int enemyHP = enemy->info->currentHP();
  // R1, R2 (no critical, no second strike), the block draw (a hit), the spread; the same for the
  // counterattack.
  Draw({99, 99, 0, 0, 99, 99, 0, 0});
  AttackWith(*player, 4, 5);
  ASSERT_TRUE(PlayToEnd());

  const std::string target = "AQ Defender StandAnim " + NameOf(enemy);
  const std::string counterTarget = "AQ Defender StandAnim " + NameOf(player);
  EXPECT_EQ(Steps(), (StepList{"AQ AttackAction",
                               "AQ DefendAction",
                               "AQ Synchronization",
                               "AQ Attacker StandAnim",
                               target,
                               "AQ State Display",
                               "AQ State Display",
                               "AQ Func AddMutiAttack",
                               "AQ Func AddRetortAttack",
                               "AQ AttackAction",
                               "AQ DefendAction",
                               "AQ Synchronization",
                               "AQ Attacker StandAnim",
                               counterTarget,
                               "AQ State Display",
                               "AQ Func AddRetortAgainAttack",
                               "AQ Func AddBattleLastProcess",
                               "AQ Battle Last Anim",
                               "AddUnitEndTurnWithUnit",
                               "AddUnitEndTurnWithUnit",
                               "AQ Func FreeAllGameTouch",
                               "AddWaitTime 0.1"}));
  EXPECT_LT(enemy->info->currentHP(), enemyHP);
  EXPECT_EQ(player->logicalState, LogicalStateEnd);
  EXPECT_EQ(random->RemainingInts(), 0u);
  ExpectSettled();
}

TEST_F(ActionSequencesTest, ASiegeStrikeShowsBothTargetsTogetherAndDisplaysEach) {
  player->info->team = DataCache::GetInstance().TeamWithNum(kSiegeTeamLevel2);
  ASSERT_NE(player->info->team, nullptr);
  Equip(*player, -1, kReachAssist);
  Unit* target = Place(kEnemyHero, 4, 5, OwnerEnemy);
  Unit* beside = Place(kEnemyHero, 4, 6, OwnerEnemy);
  int besideHP = beside->info->currentHP();
  // R1, R2, then block and spread for each target; the target's counterattack.
  Draw({99, 99, 0, 0, 0, 0, 99, 99, 0, 0});
  AttackWith(*player, 4, 5);
  ASSERT_TRUE(PlayToEnd());

  EXPECT_EQ(Steps(),
            (Strike({target, beside}) +
             StepList{"AQ State Display", "AQ State Display", "AQ State Display", "AQ Func AddMutiAttack",
                      "AQ Func AddRetortAttack"} +
             Strike({player}) +
             StepList{"AQ State Display", "AQ Func AddRetortAgainAttack", "AQ Func AddBattleLastProcess"} + Close(3)));
  EXPECT_LT(beside->info->currentHP(), besideHP);
  ExpectSettled();
}

// A player unit's strike with a second strike built from hand-made records, as the chain's entry
// builds it: the queue cleared, the lock taken, the records, the close, the start.
class SecondStrikeTest : public ActionSequencesTest {
 protected:
  void StrikeTwice(Unit& target, int firstHpDelta, int rawDamage) {
    map->unitATK = player;
    Queue().Clear();
    map->LockAllGameTouch();
    auto attacker = std::make_shared<UnitAction>();
    attacker->unit = player;
    attacker->isParry = true;
    auto defender = std::make_shared<UnitAction>();
    defender->unit = &target;
    defender->hpDelta = firstHpDelta;
    defender->damage = rawDamage;
    target.isAffected = true;
    Queue().AddCommonAttackWithATL(attacker, {defender});
    Queue().AddFunction([this] { player->AddBattleLastProcess(); }, "AddBattleLastProcess");
    ASSERT_TRUE(Queue().Excute());
    ASSERT_TRUE(PlayToEnd());
  }
};

TEST_F(SecondStrikeTest, TheSecondStrikeStartsFromTheFirstStrikesRawDamage) {
  struct Case {
    const char* what;
    int assist;
    int rawDamage;
    std::vector<int> draws;  // R1 and R2 (no critical), the block draw (a hit), the spread
    const char* secondNumber;
  };
  const Case cases[] = {
      // trunc(1 × 0.8) = 0, minus 2, raised to the least blow of 1.
      {"from a raw damage of 1", -1, 1, {99, 99, 0, -2}, "-1"},
      {"from a raw damage of 20", -1, 20, {99, 99, 0, 4}, "-20"},
      // Blocked whatever the block draw: no spread is drawn, a white 0 shows and nothing more is lost.
      {"blocked by the wearer's item", kIgnoreSecondStrikeAssist, 20, {99, 99, 0}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearUnits();
    player = Place(kFootHero, 4, 4, OwnerPlayer);
    Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
    Equip(*enemy, -1, c.assist);
    int hp = enemy->info->currentHP();
    hudCalls.clear();
    for (int value : c.draws) random->PushInt(value);
    StrikeTwice(*enemy, -5, c.rawDamage);

    // The target's display after each strike, then the attacker's.
    EXPECT_EQ(Steps(), (Strike({enemy}) + StepList{"AQ State Display"} + Strike({enemy}) +
                        StepList{"AQ State Display", "AQ State Display", "AQ Func AddBattleLastProcess"} + Close(2)));
    ASSERT_EQ(NumbersShownOn(enemy).size(), 2u);
    EXPECT_EQ(NumbersShownOn(enemy)[0], "-5");
    EXPECT_EQ(NumbersShownOn(enemy)[1], c.secondNumber);
    auto* bar = dynamic_cast<RecordingUnitHpBar*>(enemy->infoItemUI.get());
    ASSERT_NE(bar, nullptr);
    // The last number shown is the second strike's: red for a loss, white for the block's 0.
    engine::Color shown = bar->damageColor;
    if (std::string(c.secondNumber) == "0")
      EXPECT_TRUE(shown.r == 1 && shown.g == 1 && shown.b == 1);
    else
      EXPECT_TRUE(shown.r == 1 && shown.g == 0 && shown.b == 0);
    EXPECT_EQ(enemy->info->currentHP(), hp - 5 + std::stoi(c.secondNumber));
    EXPECT_EQ(random->RemainingInts(), 0u);
    ExpectSettled();
  }
}

TEST_F(SecondStrikeTest, ATargetFelledOnlyByTheSecondStrikeGivesTheAttackerItsDefeatExperience) {
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  enemy->info->SetCurrentHP(8);
  int exp = player->info->currentExp;
  // The first strike leaves 3; the second, 16 + 4 capped at the 8 HP it had, fells it.
  int defeat = player->info->ExpAttackTo(enemy->info.get(), false, -5 - 8);
  ASSERT_GT(defeat, 0);
  ASSERT_LT(exp + defeat, player->info->maxExp);  // no level-up step in the way
  Draw({99, 99, 0, 4});
  StrikeTwice(*enemy, -5, 20);
  EXPECT_EQ(player->info->currentExp, exp + defeat);
  EXPECT_TRUE(IsGone(enemy));
  ExpectSettled();
}

TEST_F(ActionSequencesTest, AComputerAttackerHasNoDisplayLevelOrWeaponStepsOfItsOwn) {
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  Equip(*player, -1, kNoCounterAssist);  // the item forbids only the player's attackers' counters
  map->playerTurn = OwnerEnemy;
  Draw({99, 99, 0, 0, 99, 99, 0, 0});
  map->unitATK = enemy;
  enemy->DoSubActionAttack();
  ASSERT_TRUE(player->isMarked);
  player->BeChoosed();
  ASSERT_TRUE(PlayToEnd());
  // The player's counterattack shows the player's own display after its target's.
  EXPECT_EQ(Steps(),
            (Strike({player}) + StepList{"AQ State Display", "AQ Func AddMutiAttack", "AQ Func AddRetortAttack"} +
             Strike({enemy}) +
             StepList{"AQ State Display", "AQ State Display", "AQ Func AddRetortAgainAttack",
                      "AQ Func AddBattleLastProcess"} +
             Close(2)));
  ExpectSettled();
}

// A computer unit walks to its target and strikes: the strike that the walk's end starts is not
// undone by the pose the walk's end sets after handing over.
TEST_F(ActionSequencesTest, AComputerUnitsStrikeAfterItsWalkShowsTheStrikeNotTheStandingPose) {
  UnitData data;
  data.coordX = 4;
  data.coordY = 1;
  data.aiType = AiTypeData{kAITypePositiveAttack, {}};
  Unit* enemy = PlaceWith(Record(kEnemyHero), data, OwnerEnemy);
  engine::Engine::Get().SetRandom(std::make_unique<engine::SeededRandom>(7));
  map->playerTurn = OwnerEnemy;
  map->unitATK = enemy;
  enemy->AI->Action();
  int frames = 0;
  while (Queue().aqState != kAQStateExcute && frames++ < 600) RunFrames(1);
  ASSERT_EQ(Queue().aqState, kAQStateExcute) << "the walk ended in a strike";
  ASSERT_EQ(Steps().front(), "AQ AttackAction");
  RunFrames(6);  // 0.1 s into the strike
  const SpriteList* shown = nullptr;
  for (Anim anim : {atkDown, atkUp, atkLeft, atkRight})
    for (const auto& sprite : enemy->mySprite->GetAnimSprite(anim))
      if (sprite == enemy->mySprite->spriteRenderer->sprite) shown = &enemy->mySprite->GetAnimSprite(anim);
  EXPECT_NE(shown, nullptr) << "the unit shows a strike frame";
  ASSERT_TRUE(PlayToEnd());
  EXPECT_EQ(Steps()[0], "AQ AttackAction");
  ExpectSettled();
}

TEST_F(ActionSequencesTest, AnItemUseHandsTheItemOverAndLeavesTheBagOnlyAtTheClose) {
  const EquipmentData* heal = DataCache::GetInstance().SundryWithNum(kHealSundry);
  Bag& bag = Bag::GetInstance();
  bag.AddSundry(heal, 1);
  int stock = bag.SundryNum(heal);
  SundryUnit* stack = nullptr;
  for (const SundryUnitPtr& su : bag.sundriesUnits)
    if (su->sundry == heal) stack = su.get();
  ASSERT_NE(stack, nullptr);
  Unit* ally = Place(kOtherFootHero, 4, 5, OwnerPlayer);
  ally->info->SetCurrentHP(10);
  Acting(*player);
  player->DoSubActionSundryWith(*stack);
  Tap(4, 5);
  EXPECT_EQ(Steps(), (StepList{"AQ Swerve", "AQ Give Sundry", "AQ Used Sundry", "AQ State Display",
                               "AQ Func AddBattleLastProcess"}));

  // Until the close runs, the item is still in the bag while its use plays.
  int frames = 0;
  while (Queue().actions[static_cast<size_t>(Queue().index)]->dspt != "AQ Battle Last Anim" && frames++ < 3600) {
    EXPECT_EQ(bag.SundryNum(heal), stock);
    RunFrames(1);
  }
  EXPECT_EQ(bag.SundryNum(heal), stock - 1);
  ASSERT_TRUE(PlayToEnd());
  EXPECT_EQ(Steps(), (StepList{"AQ Swerve", "AQ Give Sundry", "AQ Used Sundry", "AQ State Display",
                               "AQ Func AddBattleLastProcess"} +
                      Close(2)));
  EXPECT_EQ(ally->info->currentHP(), std::min(10 + heal->valueEffect, ally->info->maxHP));
  ExpectSettled();
}

// A script host whose first unit-exit scan starts a trigger drama; each scan notes whether the
// fallen enemy had left the map by then.
class ExitDramaHost : public DefaultBattleScriptHost {
 public:
  kDMCState DmcStoryState() const override { return kDMCStateEnd; }
  bool BeginTestCondition(TestType testType, int checkIndex) override {
    scans.push_back(std::to_string(static_cast<int>(testType)) + " from " + std::to_string(checkIndex) +
                    (fallen && !fallen->gameObject()->activeSelf() ? " gone" : ""));
    if (testType == TestType::UnitExit && checkIndex == 0) return true;
    return DefaultBattleScriptHost::BeginTestCondition(testType, checkIndex);
  }
  std::vector<std::string> scans;
  Unit* fallen = nullptr;
};

TEST_F(ActionSequencesTest, AnExitDramaParksTheCloseAndTheResumedCloseScansBattleLastAfterTheExits) {
  ExitDramaHost host;
  GameHooks::Current().battleScriptHost = &host;
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  host.fallen = enemy;
  enemy->info->SetCurrentHP(1);
  Draw({99, 99, 0, 0});
  AttackWith(*player, 4, 5);
  int frames = 0;
  while (Queue().aqState == kAQStateExcute && frames++ < 3600) RunFrames(1);

  // Parked on the close: the exit got no step and nothing it appended plays.
  ASSERT_EQ(Queue().aqState, kAQStateWaitLastProc);
  EXPECT_EQ(host.scans, (std::vector<std::string>{"3 from 0"}));
  EXPECT_EQ(map->touchLocks, 1);
  EXPECT_EQ(player->logicalState, LogicalStateATK);
  EXPECT_TRUE(enemy->gameObject()->activeSelf());
  EXPECT_EQ(Queue().unitsLastProc, (UnitList{player, enemy}));
  RunSeconds(2);
  EXPECT_EQ(Queue().aqState, kAQStateWaitLastProc);

  // The drama ended and the scan ran out of its three triggers: it resumes the close, as the drama
  // engine does.
  host.scans.clear();
  map->isLogicalTesting = false;
  UnitList units = Queue().unitsLastProc;
  Queue().Clear();
  Queue().AddBattleLastAnimWithUnits(units, 3);
  ASSERT_TRUE(Queue().Excute());
  ASSERT_TRUE(PlayToEnd());
  EXPECT_EQ(Steps(), (StepList{"AQ Battle Last Anim", "AddUnitEndTurnWithUnit", "AQ Unit Exit",
                               "AQ Func TestCondition BattleLast", "AQ Func FreeAllGameTouch", "AddWaitTime 0.1"}));
  // The exit and end scans start past the triggers; the one battle-last scan from the first, once the
  // fallen has gone.
  EXPECT_EQ(host.scans, (std::vector<std::string>{"3 from 3", "2 from 3", "2 from 3 gone", "4 from 0 gone"}));
  EXPECT_TRUE(IsGone(enemy));
  EXPECT_EQ(player->logicalState, LogicalStateEnd);
  ExpectSettled();
  GameHooks::Current().battleScriptHost = nullptr;
}

}  // namespace

#endif
