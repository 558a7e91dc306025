// A battle unit's actions played through the action queue on the program's own battle scene: the
// common attack and its chain, items and their refusals, strategies, the turn start, and the
// numbers the unit hands to the rules (each unit's own tile, the gameplay generator).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleScriptHost.h"
#include "battle/rules/AttackRules.h"
#include "battle/rules/StrategyRules.h"
#include "engine/Audio.h"
#include "engine/Random.h"
#include "foundation/data/Bag.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/SundryUnit.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UIMessageBoxManager.h"
#include "foundation/ui/UITools.h"
#include "tests/battle/UnitMapFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Demo rows: weapon 25 strikes the next marked unit after a kill, weapon 27 strikes twice; assist 19
// strikes back after a counterattack, assist 22 forbids counterattacks.
constexpr int kMultiAttackWeapon = 25;
constexpr int kStrikeAgainAssist = 19;
constexpr int kNoCounterAssist = 22;
constexpr int kPerTurnExpAssist = 4;  // 5 experience a turn
constexpr int kHealSundry = 0;        // 300 HP
constexpr int kLevelSundry = 9;
constexpr int kPromotionSundry = 10;
constexpr int kFireMagic = 1;
constexpr int kHealMagic = 8;
constexpr int kThinkingMagic = 13;  // valueC 30, costs no MP
constexpr int kRainstormMagic = 36;
constexpr int kDancerHero = 8;
constexpr int kMageHero = 2;
constexpr int kNoFireTile = 7;  // terrain that refuses fire strategies

// Base fixture for the combat tests. It replaces the engine's generator with a scripted one and
// puts one player unit on tile (4, 4). A test scripts the numbers an action will draw, starts the
// action, plays the queue and then lets ExpectClosed check that no scripted number is left over.
class UnitCombatTest : public UnitMapTest {
 protected:
  void SetUp() override {
    UnitMapTest::SetUp();
    // The raw pointer has to be taken before the move, because the engine owns the generator
    // afterwards and the local unique_ptr is empty.
    auto draws = std::make_unique<engine::ScriptedRandom>();
    random = draws.get();
    engine::Engine::Get().SetRandom(std::move(draws));
    audio = dynamic_cast<engine::RecordingAudioBackend*>(&engine::Engine::Get().audio());
    player = Place(kFootHero, 4, 4, OwnerPlayer);
    // Drops whatever setup and placement logged, so a test's journal starts with its own calls.
    journal.clear();
  }

  // Numbers are handed out in the order they are pushed, so a list reads like the action itself:
  // for a common strike R1, R2, the block draw and the spread, then the same four for the next
  // strike.
  void Draw(std::initializer_list<int> values) {
    for (int value : values) random->PushInt(value);
  }
  // Plays the queue a frame at a time until it stops; false when it still plays after two minutes.
  bool PlayQueue(int limit = 120 * 60) {
    // The state is tested before a frame is run, so a queue that is not executing returns true at
    // once. True means only that execution stopped: a queue parked in kAQStateWaitLastProc also
    // counts. The default limit is 7200 frames, two minutes at 60 frames a second.
    for (int frame = 0; frame < limit; ++frame) {
      if (map->actionQueue->aqState != kAQStateExcute) return true;
      RunFrames(1);
    }
    return false;
  }
  // A tap at a tile's centre as the camera hands it on: every displayed unit, then the map.
  void Tap(int x, int y) {
    // The point goes to units standing on other tiles as well, so a neighbour whose sprite covers
    // the point gets its chance to react. The order matters to tests that check the map does not
    // act a second time on a tap a unit has already handled.
    for (Unit* unit : map->AllDisplayUnits()) unit->TouchEnded(Centre(x, y));
    map->TouchEnded(Centre(x, y));
  }
  // The unit's command state as the HUD leaves it before a sub-command.
  void Acting(Unit& unit) {
    // The sub-commands are called directly in these tests, without the menus, so the acting unit
    // and its state have to be set by hand first. Closing the action clears unitATK again, which
    // ExpectClosed checks.
    map->unitATK = &unit;
    unit.logicalState = LogicalStateSubAction;
  }
  // A negative number leaves that slot as it is. Zero is passed on as a row number, which is why
  // the test is for at least 0.
  void Equip(Unit& unit, int weapon, int assist) {
    const DataCache& data = DataCache::GetInstance();
    if (weapon >= 0) unit.info->EquipWeapon(std::make_shared<EquipmentUnit>(data.WeaponWithNum(weapon)));
    if (assist >= 0) unit.info->EquipAssist(std::make_shared<EquipmentUnit>(data.AssistWithNum(assist)));
  }
  // Lists the descriptions of the steps the queue holds, in order. Played steps stay in the list
  // until the queue is cleared, so this works before and after PlayQueue.
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const ActionUnionPtr& step : map->actionQueue->actions) steps.push_back(step->dspt);
    return steps;
  }
  // Compares whole descriptions. A step whose text has a variable tail, such as the level-up
  // message, has to be checked by its prefix instead.
  int StepsNamed(const std::string& name) const {
    std::vector<std::string> steps = Steps();
    return static_cast<int>(std::count(steps.begin(), steps.end(), name));
  }
  // The journal without the lines that begin with "bar ". Searching backwards from position 0 can
  // match only at the very start, so it serves as a prefix test.
  HudJournal HudCalls() const {
    HudJournal calls;
    for (const std::string& line : journal)
      if (line.rfind("bar ", 0) != 0) calls.push_back(line);
    return calls;
  }
  bool Contains(const HudJournal& lines, const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  int EffectsPlayed(const std::string& clip) const {
    int count = 0;
    // The comparison adds 1 for a matching play call and 0 for any other entry.
    for (const auto& call : audio->calls) count += call.op == "play" && call.clip == clip;
    return count;
  }
  // Copies the message texts into a vector so they can be compared with an expected list. It needs
  // the message box manager, so it is used from UnitRefusalTest, which builds it.
  std::vector<std::string> Messages() const {
    const std::deque<std::string>& shown = UIManager::Instance().uiMessageBoxManager->infos;
    return {shown.begin(), shown.end()};
  }
  // A fallen enemy must be in the death list exactly once, gone from the enemy list, and its
  // object switched off. Counting to 1 also catches a unit that was added to the death list twice.
  bool IsDead(Unit* unit) const {
    return std::count(map->deathUnits.begin(), map->deathUnits.end(), unit) == 1 &&
           std::count(map->enemyUnits.begin(), map->enemyUnits.end(), unit) == 0 && !unit->gameObject()->activeSelf();
  }
  // The action is over: the acting unit ended, the touch lock given back, every draw used.
  void ExpectClosed(Unit* acting) {
    EXPECT_EQ(acting->logicalState, LogicalStateEnd);
    EXPECT_EQ(map->unitATK.Get(), nullptr);
    EXPECT_EQ(map->touchLocks, 0);
    EXPECT_FALSE(UIManager::Instance().IsLockTouch());
    // Leftover numbers mean that the action drew fewer than the test scripted, for example because
    // an expected strike did not happen. Integers and float values are scripted separately, so
    // both are checked.
    EXPECT_EQ(random->RemainingInts(), 0u);
    EXPECT_EQ(random->RemainingValues(), 0u);
    for (Unit* unit : map->AllDisplayUnits()) EXPECT_FALSE(unit->isAffected) << unit->UnitName();
  }
  // Expected damage of a full strike. At least 1 is dealt: a raw damage of 1 with a spread of -2
  // gives -1, which is raised to 1.
  static int Blow(int raw, int spread) { return std::max(raw + spread, 1); }
  // Expected damage of a counterattack. The spread is added first, then 80 percent is taken and
  // the fraction cut off: raw 50 with spread -2 gives 48, then 38.4, then 38. A second strike
  // scales before it adds the spread, so it cannot use this helper.
  static int CounterBlow(int raw, int spread) {
    return std::max(static_cast<int>(0.8f * static_cast<float>(Blow(raw, spread))), 1);
  }

  // Not owned here: the engine holds the generator that SetUp installed.
  engine::ScriptedRandom* random = nullptr;
  engine::RecordingAudioBackend* audio = nullptr;
  Unit* player = nullptr;
};

// ---- The common attack ------------------------------------------------------------------------------

TEST_F(UnitCombatTest, AChosenTargetIsStruckCountersAndTheActionClosesThroughTheQueue) {
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  // Both forecasts and all starting values are read before anything is played, so the expected
  // results do not depend on the state the action leaves behind.
  int raw = Unit::ComputerDamageFrom(*player, *enemy);
  int counterRaw = Unit::ComputerDamageFrom(*enemy, *player);
  int enemyHP = enemy->info->currentHP();
  int playerHP = player->info->currentHP();
  int playerExp = player->info->currentExp;
  // R1, R2 (no critical, no second strike), the block draw (a hit), the spread; then the same for
  // the counterattack.
  Draw({99, 99, 0, 4, 99, 99, 0, -2});
  Acting(*player);
  player->DoSubActionAttack();
  ASSERT_EQ(player->logicalState, LogicalStateChoose);
  ASSERT_TRUE(enemy->isMarked);
  // Cleared after the range was marked, so that the exact comparison below sees only the HUD calls
  // made by the tap.
  journal.clear();

  Tap(4, 5);
  EXPECT_EQ(player->logicalState, LogicalStateATK);
  EXPECT_FALSE(enemy->isMarked);
  // The lock is taken as soon as the target is chosen, before the first frame of the queue is
  // played.
  EXPECT_EQ(map->touchLocks, 1);
  EXPECT_EQ(HudCalls(), (HudJournal{"DisplayInfoMenuWithUnit 5", "HideSubMenu"}));
  EXPECT_EQ(map->actionQueue->UnitBeChosed(), enemy);

  ASSERT_TRUE(PlayQueue());
  EXPECT_EQ(enemy->info->currentHP(), enemyHP - Blow(raw, 4));
  EXPECT_EQ(player->info->currentHP(), playerHP - CounterBlow(counterRaw, -2));
  EXPECT_GT(player->info->currentExp, playerExp);
  // Four draws for the strike and four for the counterattack. A change in this count means the
  // rules ask the generator more or less often, which would shift each later result.
  EXPECT_EQ(random->Draws(), 8);
  ExpectClosed(player);
  std::vector<std::string> steps = Steps();
  EXPECT_EQ(StepsNamed("AQ AttackAction"), 2);
  // An assertion rather than an expectation, because stepping back five from the end of a shorter
  // vector would be undefined.
  ASSERT_GE(steps.size(), 5u);
  // The closing order: the last battle animation, an end step for each of the two fighters, the
  // release of the touch lock and a short wait. The touch lock is given back only after both units
  // have been ended.
  EXPECT_EQ(std::vector<std::string>(steps.end() - 5, steps.end()),
            (std::vector<std::string>{"AQ Battle Last Anim", "AddUnitEndTurnWithUnit", "AddUnitEndTurnWithUnit",
                                      "AQ Func FreeAllGameTouch", "AddWaitTime 0.1"}));
}

TEST_F(UnitCombatTest, TheChainFollowsTheTargetsHpAndTheItems) {
  // A strike on one target takes four draws, so the draws column is four times the strikes column,
  // for example 3 strikes and 12 draws. An assist of -1 equips nothing.
  struct Case {
    const char* what;
    int assist;
    int enemyHP;  // 0: full
    int strikes;
    int draws;
    bool enemyFalls;
  };
  const Case cases[] = {
      {"the target survives and strikes back", -1, 0, 2, 8, false},
      {"the target falls and cannot strike back", -1, 1, 1, 4, true},
      {"the attacker's item forbids the counterattack", kNoCounterAssist, 0, 1, 4, false},
      {"the attacker's item strikes again after the counterattack", kStrikeAgainAssist, 0, 3, 12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This also removes the unit placed by SetUp, so the test works with its own attacker and
    // leaves the player field alone.
    ClearUnits();
    Unit* attacker = Place(kFootHero, 4, 4, OwnerPlayer);
    Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
    Equip(*attacker, -1, c.assist);
    // One hit point is enough to make the enemy fall to any strike that lands, because a strike
    // deals at least 1.
    if (c.enemyHP > 0) enemy->info->SetCurrentHP(c.enemyHP);
    int raw = Unit::ComputerDamageFrom(*attacker, *enemy);
    int enemyHP = enemy->info->currentHP();
    // The generator counts draws over the whole test, so each case looks at the difference.
    int drawsBefore = random->Draws();
    // One set of four for each expected strike: no critical, no second strike, a hit, and a spread
    // of 0.
    for (int strike = 0; strike < c.draws / 4; ++strike) Draw({99, 99, 0, 0});
    Acting(*attacker);
    attacker->DoSubActionAttack();
    Tap(4, 5);
    ASSERT_TRUE(PlayQueue());
    EXPECT_EQ(StepsNamed("AQ AttackAction"), c.strikes);
    EXPECT_EQ(random->Draws() - drawsBefore, c.draws);
    EXPECT_EQ(IsDead(enemy), c.enemyFalls);
    if (!c.enemyFalls) {
      // Of three strikes the enemy takes the first and the third. The third follows the
      // counterattack and is reduced like one, so with a raw damage of 50 the enemy loses 50 and
      // then 40.
      int second = c.strikes == 3 ? CounterBlow(raw, 0) : 0;
      EXPECT_EQ(enemy->info->currentHP(), enemyHP - Blow(raw, 0) - second);
    }
    ExpectClosed(attacker);
  }
}

TEST_F(UnitCombatTest, ASecondStrikeHitsAgainFromTheFirstStrikesRawDamage) {
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  // The item keeps the enemy from answering, so all eight draws belong to the attacker's two
  // strikes.
  Equip(*player, -1, kNoCounterAssist);
  int raw = Unit::ComputerDamageFrom(*player, *enemy);
  int enemyHP = enemy->info->currentHP();
  // R2 0 gives the second strike; it draws R1, R2, its block and its spread anew.
  Draw({99, 0, 0, 3, 99, 99, 0, 2});
  Acting(*player);
  player->DoSubActionAttack();
  Tap(4, 5);
  ASSERT_TRUE(PlayQueue());
  // The first strike's raw damage is scaled and truncated before the new spread is added: raw 50
  // with spread 2 gives 40 + 2 = 42. Adding the spread first, as CounterBlow does, would give 41.
  int second = std::max(static_cast<int>(static_cast<float>(raw) * 0.8f) + 2, 1);
  EXPECT_EQ(enemy->info->currentHP(), enemyHP - Blow(raw, 3) - second);
  EXPECT_EQ(StepsNamed("AQ AttackAction"), 2);  // the second strike is played as a strike of its own
  ExpectClosed(player);
}

TEST_F(UnitCombatTest, AnAttackReachingNoUnitQueuesNoStrikeAndStillCloses) {
  Unit* enemy = Place(kEnemyHero, 4, 7, OwnerEnemy);
  int enemyHP = enemy->info->currentHP();
  // The target stands three tiles away and would not be marked, so the choosing state is set by
  // hand and the enemy is chosen directly, bypassing the tap.
  map->unitATK = player;
  player->logicalState = LogicalStateChoose;
  enemy->BeChoosed();
  ASSERT_TRUE(PlayQueue());
  EXPECT_EQ(StepsNamed("AQ AttackAction"), 0);
  // The queue still starts with the step that looks for a next target, and the action has to reach
  // its end from there without a strike.
  EXPECT_EQ(Steps().front(), "AQ Func AddMutiAttack");
  EXPECT_EQ(enemy->info->currentHP(), enemyHP);
  EXPECT_EQ(random->Draws(), 0);
  ExpectClosed(player);
}

TEST_F(UnitCombatTest, AMultiAttackStrikesTheFirstLiveMarkedUnitWhichThenCounters) {
  Equip(*player, kMultiAttackWeapon, -1);
  Unit* felled = Place(kEnemyHero, 4, 5, OwnerEnemy);
  Unit* dead = Place(kEnemyHero, 3, 4, OwnerEnemy);
  Unit* next = Place(kEnemyHero, 5, 4, OwnerEnemy);
  felled->info->SetCurrentHP(1);
  // A unit with no HP that is still on the map and in the marked list. The search for the next
  // target has to pass over it.
  dead->info->SetCurrentHP(0);
  int raw = Unit::ComputerDamageFrom(*player, *next);
  int nextHP = next->info->currentHP();
  int playerHP = player->info->currentHP();
  int counterRaw = Unit::ComputerDamageFrom(*next, *player);
  // Three strikes of four draws: the kill, the strike on the next unit with spread 1, and that
  // unit's counterattack with spread 0.
  Draw({99, 99, 0, 0, 99, 99, 0, 1, 99, 99, 0, 0});
  Acting(*player);
  player->DoSubActionAttack();
  // Overwrites the list that the command marked, to fix its order. With the dead unit ahead of the
  // live one, the test shows that the search skips it rather than stopping there.
  map->markedUnits = {felled, dead, next};
  Tap(4, 5);
  ASSERT_TRUE(PlayQueue());
  EXPECT_TRUE(IsDead(felled));
  EXPECT_EQ(dead->info->currentHP(), 0);
  // The follow-up strike is dealt at full strength, unlike a counterattack, which is cut to 80
  // percent.
  EXPECT_EQ(next->info->currentHP(), nextHP - Blow(raw, 1));
  EXPECT_EQ(player->info->currentHP(), playerHP - CounterBlow(counterRaw, 0));
  EXPECT_EQ(StepsNamed("AQ AttackAction"), 3);
  ExpectClosed(player);
}

TEST_F(UnitCombatTest, AUnitFelledEarlierInTheActionIsNotStruckAgainBesideTheNextTarget) {
  // A siege work of the second class level strikes the target and its side's units next to it; with
  // the reach item it fights at distance 1 and 2, with the multi-attack weapon it goes on after a kill.
  constexpr int kSiegeTeamLevel2 = 14;
  constexpr int kReachAssist = 21;
  player->info->team = DataCache::GetInstance().TeamWithNum(kSiegeTeamLevel2);
  ASSERT_NE(player->info->team, nullptr);
  Equip(*player, kMultiAttackWeapon, kReachAssist);
  Unit* felled = Place(kEnemyHero, 4, 5, OwnerEnemy);
  Unit* next = Place(kEnemyHero, 4, 6, OwnerEnemy);
  // This has to come before the experience forecasts. Both enemies are the same hero, and it is
  // the single hit point that makes the first forecast a kill and the larger of the two.
  felled->info->SetCurrentHP(1);
  int killExp = player->info->ExpAttackTo(felled->info.get(), false, -1);
  int hitExp = player->info->ExpAttackTo(next->info.get(), false, -1);
  ASSERT_GT(killExp, hitExp);
  int playerExp = player->info->currentExp;
  // Two kills would be the result if the fallen unit were counted again, so the bound leaves room
  // for that as well and a wrong count shows up as a wrong number, not as a new level.
  ASSERT_LT(playerExp + 2 * killExp, player->info->maxExp);  // no level-up blurs the count
  // The first strike reaches the target and the unit beside it: R1, R2, then block and spread for
  // each. The next strike, on the survivor, reaches it alone.
  Draw({99, 99, 0, 0, 0, 0, 99, 99, 0, 0});
  Acting(*player);
  player->DoSubActionAttack();
  ASSERT_TRUE(felled->isMarked);
  ASSERT_TRUE(next->isMarked);
  Tap(4, 5);
  ASSERT_TRUE(PlayQueue());
  EXPECT_TRUE(IsDead(felled));
  // One strike on the pair and one on the survivor. The survivor stands two tiles from the
  // attacker and gives no counterattack, so none is scripted.
  EXPECT_EQ(StepsNamed("AQ AttackAction"), 2);
  // Six draws for the strike that reaches two units (R1 and R2 once, then block and spread for
  // each) and four for the strike on one.
  EXPECT_EQ(random->Draws(), 10);
  // One kill and one hit, not a second kill for the unit already felled.
  EXPECT_EQ(player->info->currentExp, playerExp + killExp + hitExp);
  ExpectClosed(player);
}

TEST_F(UnitCombatTest, AComputerAttackersExperienceIsNotAppliedButThePlayersCounterIs) {
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  int enemyExp = enemy->info->currentExp;
  int playerExp = player->info->currentExp;
  // The turn is handed to the enemy side, so the attack runs as the computer's and the player's
  // unit takes part only by its counterattack.
  map->playerTurn = OwnerEnemy;
  Draw({99, 99, 0, 0, 99, 99, 0, 0});
  map->unitATK = enemy;
  enemy->DoSubActionAttack();
  ASSERT_TRUE(player->isMarked);
  // The target is chosen directly, as no tap is involved in a computer unit's attack.
  player->BeChoosed();
  ASSERT_TRUE(PlayQueue());
  EXPECT_EQ(StepsNamed("AQ AttackAction"), 2);
  EXPECT_EQ(enemy->info->currentExp, enemyExp);
  EXPECT_GT(player->info->currentExp, playerExp);
  // Shows that the enemy's strike did land, so its unchanged experience is not just the result of
  // a missed attack.
  EXPECT_LT(player->info->currentHP(), player->info->maxHP);
  ExpectClosed(enemy);
}

// A script host whose first unit-exit scan starts a trigger drama, which keeps the scan running.
class ExitDramaHost : public DefaultBattleScriptHost {
 public:
  kDMCState DmcStoryState() const override { return kDMCStateEnd; }
  // Records each scan, then claims that a trigger has started when a unit-exit scan begins at
  // index 0. Scans of other types or from a later index go to the default host, so a scan resumed
  // at index 3 can run to its end.
  bool BeginTestCondition(TestType testType, int checkIndex) override {
    scans.emplace_back(testType, checkIndex);
    if (testType == TestType::UnitExit && checkIndex == 0) return true;
    return DefaultBattleScriptHost::BeginTestCondition(testType, checkIndex);
  }
  std::vector<std::pair<TestType, int>> scans;
};

TEST_F(UnitCombatTest, AFallensExitDramaHoldsTheCloseUntilTheScriptResumesIt) {
  ExitDramaHost host;
  // The hook has to be in place before the attack, because the scan for the fallen unit's exit
  // starts while the queue plays.
  GameHooks::Current().battleScriptHost = &host;
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  enemy->info->SetCurrentHP(1);
  Draw({99, 99, 0, 0});
  Acting(*player);
  player->DoSubActionAttack();
  Tap(4, 5);
  for (int frame = 0; frame < 120 * 60 && map->actionQueue->aqState == kAQStateExcute; ++frame) RunFrames(1);
  // Parked: neither unit's end has been played and the action still holds the touch lock.
  EXPECT_EQ(map->actionQueue->aqState, kAQStateWaitLastProc);
  EXPECT_EQ(player->logicalState, LogicalStateATK);
  EXPECT_EQ(map->touchLocks, 1);
  // The fallen unit stays visible while the drama runs. It is taken off the map only when the
  // close goes on.
  EXPECT_TRUE(enemy->gameObject()->activeSelf());
  EXPECT_EQ(host.scans, (std::vector<std::pair<TestType, int>>{{TestType::UnitExit, 0}}));

  // The trigger drama has ended and the scan ran out of its three triggers: it resumes the close.
  host.scans.clear();
  // From here on the test does by hand what the script does when it hands control back: it ends
  // the scan, rebuilds the closing steps and starts the queue again.
  map->isLogicalTesting = false;
  ActionQueue& queue = *map->actionQueue;
  // The list is copied before the queue is cleared, so that it does not depend on what Clear does
  // to the queue's own list.
  UnitList units = queue.unitsLastProc;
  queue.Clear();
  // The 3 is the index at which the exit scan goes on, past triggers 0 to 2. It shows up as the
  // first recorded scan below; starting at 0 would set off the drama again.
  queue.AddBattleLastAnimWithUnits(units, 3);
  ASSERT_TRUE(queue.Excute());
  ASSERT_TRUE(PlayQueue());
  EXPECT_TRUE(IsDead(enemy));
  // After the exit scan comes one end scan for each of the two fighters, and the scan for the
  // whole battle comes last.
  EXPECT_EQ(host.scans,
            (std::vector<std::pair<TestType, int>>{
                {TestType::UnitExit, 3}, {TestType::UnitEnd, 3}, {TestType::UnitEnd, 3}, {TestType::BattleLast, 0}}));
  ExpectClosed(player);
  // The hook holds the address of a local object that ends with this test.
  GameHooks::Current().battleScriptHost = nullptr;
}

// ---- Items ------------------------------------------------------------------------------------------

TEST_F(UnitCombatTest, AnItemGivenToAnAllyBesideAReadyUnitReachesOnlyTheAlly) {
  const EquipmentData* heal = DataCache::GetInstance().SundryWithNum(kHealSundry);
  Bag& bag = Bag::GetInstance();
  // The bag is a shared instance and may already hold some of this item, so the test compares
  // against the starting stock.
  int stock = bag.SundryNum(heal);
  // Two are added so that one is still left after the use, which shows that exactly one was taken.
  bag.AddSundry(heal, 2);
  SundryUnit* stack = nullptr;
  // The command must get the bag's own stack and not a copy, so that using the item lowers the
  // number in the bag.
  for (const SundryUnitPtr& su : bag.sundriesUnits)
    if (su->sundry == heal) stack = su.get();
  ASSERT_NE(stack, nullptr);
  Unit* ally = Place(kOtherFootHero, 4, 5, OwnerPlayer);
  Unit* beside = Place(kDancerHero, 5, 5, OwnerPlayer);
  // Low HP leaves room for the healing to show. The result is 10 plus the item's value, capped at
  // the unit's maximum.
  ally->info->SetCurrentHP(10);

  Acting(*player);
  player->DoSubActionSundryWith(*stack);
  ASSERT_EQ(player->logicalState, LogicalStateChoose);
  ASSERT_TRUE(ally->isMarked);
  journal.clear();
  // The tap lands on the ally's tile, which the ready unit's sprite beside it also covers.
  Tap(4, 5);
  EXPECT_EQ(player->logicalState, LogicalStateATK);
  // The neighbour must not react to the tap. If it did, it could be selected in the middle of the
  // other unit's action.
  EXPECT_EQ(beside->logicalState, LogicalStateReady);
  EXPECT_EQ(HudCalls(), (HudJournal{"DisplayInfoMenuWithUnit 4", "HideSubMenu"}));
  EXPECT_EQ(bag.SundryNum(heal), stock + 2);  // used up only when its use has been shown

  ASSERT_TRUE(PlayQueue());
  EXPECT_EQ(ally->info->currentHP(), std::min(10 + heal->valueEffect, ally->info->maxHP));
  EXPECT_EQ(bag.SundryNum(heal), stock + 1);
  EXPECT_TRUE(player->subActionItem.IsNone());
  EXPECT_EQ(beside->logicalState, LogicalStateReady);
  EXPECT_EQ(ally->logicalState, LogicalStateReady);
  EXPECT_EQ(map->actionQueue->UnitBeChosed(), nullptr);
  ExpectClosed(player);
}

// Adds the objects of the first scene, because a refusal shows its text through the message box
// manager, which the plain combat fixture does not build.
class UnitRefusalTest : public UnitCombatTest {
 protected:
  void SetUp() override {
    UnitCombatTest::SetUp();
    BuildFirstSceneObjects();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the manager
    // without checking it again.
    ASSERT_TRUE(UIManager::Instance().uiMessageBoxManager);
  }
};

TEST_F(UnitRefusalTest, AnItemTheTargetCannotTakeIsRefusedAndTheChoiceStepsBack) {
  const DataCache& data = DataCache::GetInstance();
  struct Case {
    const char* what;
    int sundry;
    int sum;
    int owner;
    int level;  // 0: as placed
    int team;   // 0: as placed
    std::string text;
  };
  const std::string top = UITools::GetText(190);
  // Several rows break two rules at once, and the expected text tells which rule is checked first.
  // A level item on an enemy at the top level reports the level (text 190), not the side (text
  // 192); below the top level the same choice reports the side.
  const Case cases[] = {
      {"a level at the top level, even on an enemy", kLevelSundry, 1, OwnerEnemy, data.maxLevel, 0, top},
      {"a promotion below the first class's level", kPromotionSundry, 1, OwnerPlayer, 1, 0,
       UITools::GetText(191, {std::to_string(data.teamLev1)})},
      {"a promotion below the second class's level, even on an enemy", kPromotionSundry, 1, OwnerEnemy, 30, 2,
       UITools::GetText(191, {std::to_string(data.teamLev2)})},
      {"a promotion of the last class", kPromotionSundry, 1, OwnerPlayer, 60, 3, UITools::GetText(228)},
      {"a promotion past the class list", kPromotionSundry, 1, OwnerPlayer, 60, data.endTeamID + 1,
       UITools::GetText(228)},
      {"a level on an enemy", kLevelSundry, 1, OwnerEnemy, 0, 0, UITools::GetText(192)},
      {"a promotion on an enemy that may be promoted", kPromotionSundry, 1, OwnerEnemy, 30, 0, UITools::GetText(192)},
      {"an empty stack, even of a level on an enemy", kHealSundry, 0, OwnerPlayer, 0, 0, UITools::GetText(193)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearUnits();
    Unit* caster = Place(kFootHero, 4, 4, OwnerPlayer);
    Unit* target = Place(kOtherFootHero, 4, 5, c.owner);
    if (c.level > 0) target->info->level = c.level;
    if (c.team > 0) target->info->team = data.TeamWithNum(c.team);
    SundryUnit stack(data.SundryWithNum(c.sundry), c.sum);
    Acting(*caster);
    caster->DoSubActionSundryWith(stack);
    // Messages, sounds and HUD calls are cleared after the command has been given, so that only
    // the refusal itself is compared.
    UIManager::Instance().uiMessageBoxManager->infos.clear();
    audio->calls.clear();
    journal.clear();
    int hp = target->info->currentHP();

    target->BeChoosed();
    EXPECT_EQ(Messages(), std::vector<std::string>{c.text});
    EXPECT_EQ(EffectsPlayed("sound/se2"), 1);
    // The caster goes back one step, from choosing a target to its sub-command, and keeps the
    // item, so the player can pick again from the reopened list.
    EXPECT_EQ(caster->logicalState, LogicalStateSubAction);
    EXPECT_EQ(caster->subActionItem.sundry, &stack);
    EXPECT_TRUE(Contains(HudCalls(), "DisplaySkillMenu"));
    EXPECT_FALSE(target->isMarked);
    EXPECT_TRUE(map->actionQueue->actions.empty());
    EXPECT_EQ(map->touchLocks, 0);
    // Runs a few frames to show that nothing takes effect later: a refused item queues no step.
    RunFrames(2);
    EXPECT_EQ(target->info->currentHP(), hp);
  }
}

TEST_F(UnitRefusalTest, ARefusalOfATappedTargetStepsBackOnceAndKeepsTheListOpen) {
  const DataCache& data = DataCache::GetInstance();
  const MagicData* fire = data.MagicWithNum(kFireMagic);
  ASSERT_NE(fire, nullptr);
  SundryUnit levelStack(data.SundryWithNum(kLevelSundry), 1);
  struct Case {
    const char* what;
    bool strategy;
    int targetY;  // in the item's ring, or in the strategy's range
    int owner;
  };
  for (const Case& c : {Case{"a level item on an ally at the top level", false, 5, OwnerPlayer},
                        Case{"a strategy the target's terrain refuses", true, 6, OwnerEnemy}}) {
    SCOPED_TRACE(c.what);
    ClearUnits();
    Unit* caster = Place(kMageHero, 4, 4, OwnerPlayer);
    Unit* target = Place(c.owner == OwnerPlayer ? kOtherFootHero : kEnemyHero, 4, c.targetY, c.owner);
    // Both obstacles are set up in both cases: the top level stops the level item, and the terrain
    // stops the strategy.
    target->info->level = data.maxLevel;
    Tile(4, c.targetY).tileType = kNoFireTile;
    Acting(*caster);
    if (c.strategy)
      ASSERT_TRUE(caster->DoSubActionMagicWith(*fire));
    else
      caster->DoSubActionSundryWith(levelStack);
    ASSERT_EQ(caster->logicalState, LogicalStateChoose);
    ASSERT_TRUE(target->isMarked);
    audio->calls.clear();
    journal.clear();

    Tap(4, c.targetY);
    EXPECT_EQ(caster->logicalState, LogicalStateSubAction);
    HudJournal calls = HudCalls();
    EXPECT_TRUE(Contains(calls, "DisplaySkillMenu"));
    // HideSubMenu would mean that the choice was accepted, and DisplayActionMenu that the unit had
    // stepped back twice, once for the unit's own handling of the tap and again for the map's.
    EXPECT_FALSE(Contains(calls, "HideSubMenu"));
    EXPECT_FALSE(Contains(calls, "DisplayActionMenu"));
    EXPECT_EQ(EffectsPlayed("sound/se0"), 1);
    EXPECT_EQ(map->touchLocks, 0);
    EXPECT_EQ(target->info->level, data.maxLevel);
  }
}

TEST_F(UnitRefusalTest, ATargetOnTerrainThatRefusesTheStrategyEndsAComputerUnitSilently) {
  const MagicData* fire = DataCache::GetInstance().MagicWithNum(kFireMagic);
  ASSERT_NE(fire, nullptr);
  struct Case {
    const char* what;
    int casterOwner;
  };
  for (const Case& c :
       {Case{"the player's caster steps back", OwnerPlayer}, Case{"a computer caster ends its action", OwnerEnemy}}) {
    SCOPED_TRACE(c.what);
    ClearUnits();
    Unit* caster = Place(kMageHero, 4, 4, c.casterOwner);
    Unit* target = Place(kFootHero, 4, 6, c.casterOwner == OwnerPlayer ? OwnerEnemy : OwnerPlayer);
    Tile(4, 6).tileType = kNoFireTile;
    // The turn follows the caster's side, so each case runs as that side's own action.
    map->playerTurn = c.casterOwner;
    Acting(*caster);
    ASSERT_TRUE(caster->DoSubActionMagicWith(*fire));
    ASSERT_EQ(caster->logicalState, LogicalStateChoose);
    UIManager::Instance().uiMessageBoxManager->infos.clear();
    audio->calls.clear();
    journal.clear();
    int hp = target->info->currentHP();
    int mp = caster->info->currentMP;

    target->BeChoosed();
    // Holds for both sides: a refused strategy queues nothing, takes no touch lock and costs
    // neither HP nor MP.
    EXPECT_TRUE(map->actionQueue->actions.empty());
    EXPECT_EQ(map->touchLocks, 0);
    EXPECT_FALSE(target->isMarked);
    EXPECT_EQ(target->info->currentHP(), hp);
    EXPECT_EQ(caster->info->currentMP, mp);
    // The player is told why and may choose again. A computer unit has nobody to choose again, so
    // it ends its action without a message, sound or menu, and the map is left without an acting
    // unit.
    if (c.casterOwner == OwnerPlayer) {
      EXPECT_EQ(Messages(), std::vector<std::string>{UITools::GetText(194)});
      EXPECT_EQ(EffectsPlayed("sound/se2"), 1);
      EXPECT_EQ(caster->logicalState, LogicalStateSubAction);
      EXPECT_TRUE(Contains(HudCalls(), "DisplaySkillMenu"));
    } else {
      EXPECT_TRUE(Messages().empty());
      EXPECT_EQ(EffectsPlayed("sound/se2"), 0);
      EXPECT_EQ(EffectsPlayed("sound/se0"), 0);
      for (const char* menu : {"DisplaySkillMenu", "DisplayActionMenu", "HideSubMenu"})
        EXPECT_FALSE(Contains(HudCalls(), menu)) << menu;
      EXPECT_EQ(caster->logicalState, LogicalStateEnd);
      EXPECT_EQ(map->unitATK.Get(), nullptr);
    }
  }
}

// ---- Strategies -------------------------------------------------------------------------------------

TEST_F(UnitRefusalTest, AStrategyCommandIsCheckedBeforeItsRangeIsMarked) {
  const DataCache& data = DataCache::GetInstance();
  const MagicData* thinking = data.MagicWithNum(kThinkingMagic);
  const MagicData* fire = data.MagicWithNum(kFireMagic);
  const MagicData* heal = data.MagicWithNum(kHealMagic);
  ASSERT_TRUE(thinking && fire && heal);
  Unit* enemy = Place(kEnemyHero, 4, 6, OwnerEnemy);
  Unit* ally = Place(kOtherFootHero, 4, 5, OwnerPlayer);
  struct Case {
    const char* what;
    const MagicData* magic;
    int hp, mp, weather;
    std::string text;  // empty: it starts
    Unit* marked;
  };
  // The rows sit right at the limits. Thinking has a power of 30, so 60 HP is refused and 61 is
  // accepted; for MP, one less than the cost is refused.
  const Case cases[] = {
      {"thinking without HP above twice its power", thinking, 60, 50, WeatherTypeSun, UITools::GetText(181, {"60"}),
       nullptr},
      {"thinking with one HP more", thinking, 61, 50, WeatherTypeSun, "", player},
      {"too little MP", fire, 100, fire->consume - 1, WeatherTypeSun,
       UITools::GetText(180, {std::to_string(fire->consume)}), nullptr},
      {"fire in the rain", fire, 100, 50, WeatherTypeRain, UITools::GetText(189), nullptr},
      {"fire on the enemy", fire, 100, 50, WeatherTypeCloud, "", enemy},
      {"a heal on the own side", heal, 100, 50, WeatherTypeSun, "", ally},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The maximum is raised where needed, so that the HP of the case is not above what the unit
    // may have.
    player->info->maxHP = std::max(player->info->maxHP, c.hp);
    player->info->SetCurrentHP(c.hp);
    player->info->maxMP = std::max(player->info->maxMP, c.mp);
    player->info->currentMP = c.mp;
    map->weather->weather = c.weather;
    // Marks from an earlier case would hide whether a refused command marked anything.
    map->markedUnits.clear();
    Acting(*player);
    UIManager::Instance().uiMessageBoxManager->infos.clear();
    audio->calls.clear();

    bool started = player->DoSubActionMagicWith(*c.magic);
    EXPECT_EQ(started, c.text.empty());
    // The strategy is recorded even when the command is refused, so the return value and the state
    // tell whether it started, not this field.
    EXPECT_EQ(player->subActionItem.magic, c.magic);
    if (c.text.empty()) {
      EXPECT_EQ(player->logicalState, LogicalStateChoose);
      EXPECT_TRUE(c.marked->isMarked);
      EXPECT_TRUE(Messages().empty());
      // Leaves the choosing state again, so that the next case starts without an open choice.
      player->DoBackAction();
    } else {
      EXPECT_EQ(player->logicalState, LogicalStateSubAction);
      EXPECT_EQ(Messages(), std::vector<std::string>{c.text});
      EXPECT_EQ(EffectsPlayed("sound/se2"), 1);
      EXPECT_TRUE(map->markedUnits.empty());
    }
  }
}

TEST_F(UnitCombatTest, AStrategyOnAChosenEnemyHitsItAndCostsTheCasterItsMp) {
  const MagicData* fire = DataCache::GetInstance().MagicWithNum(kFireMagic);
  Unit* caster = Place(kMageHero, 2, 2, OwnerPlayer);
  Unit* enemy = Place(kEnemyHero, 2, 4, OwnerEnemy);
  int hp = enemy->info->currentHP();
  int mp = caster->info->currentMP;
  // The forecast is capped at the target's HP and its fraction is cut off, to match the whole HP
  // the target loses.
  int damage = static_cast<int>(
      std::min(SkillComponet::ComputerDamageWithUnitA(*caster, *enemy, *fire), static_cast<float>(hp)));
  random->PushValue(0);  // the miss roll: a hit
  Acting(*caster);
  ASSERT_TRUE(caster->DoSubActionMagicWith(*fire));
  ASSERT_TRUE(enemy->isMarked);
  Tap(2, 4);
  EXPECT_EQ(caster->logicalState, LogicalStateATK);
  EXPECT_EQ(map->actionQueue->UnitBeChosed(), enemy);
  ASSERT_TRUE(PlayQueue());
  EXPECT_EQ(enemy->info->currentHP(), hp - damage);
  EXPECT_EQ(caster->info->currentMP, mp - fire->consume);
  ExpectClosed(caster);
}

TEST_F(UnitCombatTest, AStrategyWithoutTargetIsCastAtOnceAndSetsItsWeather) {
  const MagicData* storm = DataCache::GetInstance().MagicWithNum(kRainstormMagic);
  Unit* caster = Place(kMageHero, 2, 2, OwnerPlayer);
  // The caster gets exactly the cost. This shows that MP equal to the cost is enough, and that
  // nothing is left after the cast.
  caster->info->maxMP = std::max(caster->info->maxMP, storm->consume);
  caster->info->currentMP = storm->consume;
  map->weather->weather = WeatherTypeSun;
  Acting(*caster);
  journal.clear();
  EXPECT_TRUE(caster->DoSubActionMagicWith(*storm));
  // There is no target to choose, so the unit does not enter the choosing state. The command
  // itself fills the queue and takes the touch lock.
  EXPECT_EQ(caster->logicalState, LogicalStateSubAction);
  EXPECT_EQ(map->touchLocks, 1);
  EXPECT_EQ(HudCalls(), (HudJournal{"DisplayInfoMenuWithUnit 2", "HideSubMenu"}));
  ASSERT_TRUE(PlayQueue());
  EXPECT_EQ(map->weather->weather, WeatherTypeRainstorm);
  EXPECT_EQ(caster->info->currentMP, 0);
  ExpectClosed(caster);
}

TEST_F(UnitCombatTest, TheDragonHitsFiveMarkedUnitsDrawnAtRandom) {
  const DataCache& data = DataCache::GetInstance();
  const MagicData* dragon = data.MagicWithNum(33);
  ASSERT_NE(dragon, nullptr);
  Unit* caster = Place(kMageHero, 2, 2, OwnerPlayer);
  Equip(*caster, -1, 26);  // the key item
  caster->info->maxMP = caster->info->currentMP = dragon->consume;
  map->weather->weather = WeatherTypeRain;
  Unit* first = Place(kEnemyHero, 6, 6, OwnerEnemy);
  Unit* second = Place(kEnemyHero, 7, 7, OwnerEnemy);
  int hp = first->info->currentHP();
  int blow = static_cast<int>(SkillComponet::ComputerDamageWithUnitA(*caster, *first, *dragon));
  // No unit may fall during the strategy, since a death would change which units can still be hit.
  // Both enemies are the same hero, so one forecast serves for both.
  ASSERT_LT(3 * blow, hp);
  Acting(*caster);
  ASSERT_TRUE(caster->DoSubActionMagicWith(*dragon));
  ASSERT_TRUE(first->isMarked && second->isMarked);
  Draw({1, 0, 1, 1, 0});  // the five hits: second, first, second, second, first
  first->BeChoosed();
  EXPECT_EQ(StepsNamed("Meff Anim"), 6);  // the strategy's hit and five more
  ASSERT_TRUE(PlayQueue());
  // The first unit takes the strategy's own hit and the two draws of 0, three blows in all. The
  // second takes the three draws of 1.
  EXPECT_EQ(first->info->currentHP(), hp - 3 * blow);
  EXPECT_EQ(second->info->currentHP(), hp - 3 * blow);
  EXPECT_EQ(caster->info->currentMP, 0);
  ExpectClosed(caster);
}

TEST_F(UnitCombatTest, TheTurtlesStatesTakeHoldAsItIsCastAndItsTargetsAreNotEnded) {
  const DataCache& data = DataCache::GetInstance();
  const MagicData* turtle = data.MagicWithNum(34);
  ASSERT_NE(turtle, nullptr);
  Unit* caster = Place(kMageHero, 2, 2, OwnerPlayer);
  Equip(*caster, -1, 26);
  caster->info->maxMP = caster->info->currentMP = turtle->consume;
  map->weather->weather = WeatherTypeCloud;
  Unit* enemy = Place(kEnemyHero, 6, 6, OwnerEnemy);
  // The effect drawn for each unit: the enemy, then the player's units (the foot soldier, the caster).
  Draw({0, 1, 3});
  Acting(*caster);
  ASSERT_TRUE(caster->DoSubActionMagicWith(*turtle));
  // The states are checked before the queue is played: the command sets them at once, and the
  // queue only shows the cast. The draws 0, 1 and 3 gave chaos, poison and silence.
  EXPECT_GT(enemy->info->charState.chaos, 0);
  EXPECT_GT(player->info->charState.poison, 0);
  EXPECT_GT(caster->info->charState.silent, 0);
  ASSERT_TRUE(PlayQueue());
  EXPECT_EQ(caster->info->currentMP, 0);
  // Only the caster is ended. The units that were given a state keep their own turn.
  EXPECT_EQ(enemy->logicalState, LogicalStateReady);
  EXPECT_EQ(player->logicalState, LogicalStateReady);
  ExpectClosed(caster);
}

// ---- Turn start -------------------------------------------------------------------------------------

TEST_F(UnitCombatTest, ATurnStartQueuesPoisonAndGainsAndAppliesThemWhenPlayed) {
  Unit* unit = player;
  unit->info->maxHP = 100;
  unit->info->SetCurrentHP(5);
  unit->info->charState.poison = 2;
  // Starting from the ended state shows that the turn start makes the unit ready again.
  unit->logicalState = LogicalStateEnd;
  Equip(*unit, -1, kPerTurnExpAssist);
  // Five short of the limit, so the item's 5 experience just reaches it and brings a level.
  unit->info->currentExp = unit->info->maxExp - 5;
  int level = unit->info->level;
  // Drops any steps already queued, so that the list below holds only what the turn start adds.
  map->actionQueue->Clear();
  Draw({99});  // the poison stays
  unit->StartTurn();
  EXPECT_EQ(unit->logicalState, LogicalStateReady);
  std::vector<std::string> steps = Steps();
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 3),
            (std::vector<std::string>{"AQ State Display", "AQ State Display", "AQ Unit Lvup"}));
  // Only the start of the description is compared, because the rest carries the message.
  EXPECT_EQ(steps[3].rfind("AQ Message 3 ", 0), 0u);  // the level-up's message
  EXPECT_EQ(unit->info->currentHP(), 5);              // shown and applied only when played
  // StartTurn only fills the queue, so it has to be started before it can be played.
  ASSERT_TRUE(map->actionQueue->Excute());
  ASSERT_TRUE(PlayQueue());
  // The poison leaves the unit 1 HP here and does not make it fall.
  EXPECT_EQ(unit->info->currentHP(), 1);
  EXPECT_EQ(unit->info->level, level + 1);
  EXPECT_EQ(random->RemainingInts(), 0u);
}

TEST_F(UnitCombatTest, AStateWornOffByLuckIsClearedAtOnceAndItsCureShown) {
  player->info->charState.chaos = 2;
  player->info->charState.stop = 2;
  map->actionQueue->Clear();
  // Each state takes one draw, chaos before stop. A draw of 0 clears the state and 99 keeps it.
  Draw({0, 99});  // chaos wears off, stop stays
  player->StartTurn();
  EXPECT_EQ(player->info->charState.chaos, 0);
  EXPECT_EQ(player->info->charState.stop, 2);
  // The queue has not been started, yet chaos is already 0: these steps only move the camera and
  // show the cure.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"AQ Center Camera", "AQ State Change"}));
  EXPECT_EQ(random->RemainingInts(), 0u);
}

TEST_F(UnitCombatTest, ADancerCuresTheBadStatesOfItsSideAround) {
  struct Case {
    const char* what;
    int dancerOwner, neighbourOwner;
    bool cured;
  };
  const Case cases[] = {
      {"a player dancer cures a friend unit", OwnerPlayer, OwnerFriend, true},
      {"an enemy dancer cures an enemy unit", OwnerEnemy, OwnerEnemy, true},
      {"an enemy dancer leaves a player unit alone", OwnerEnemy, OwnerPlayer, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearUnits();
    Unit* dancer = Place(kDancerHero, 4, 4, c.dancerOwner);
    // The neighbour stands diagonally, so the dancer's reach covers corner tiles as well. Only the
    // dancer starts its turn, so the neighbour cannot have lost its state by its own luck.
    Unit* neighbour = Place(kOtherFootHero, 5, 5, c.neighbourOwner);
    neighbour->info->charState.silent = 3;
    map->actionQueue->Clear();
    dancer->StartTurn();
    EXPECT_EQ(neighbour->info->charState.silent, c.cured ? 0 : 3);
    EXPECT_EQ(StepsNamed("AQ State Change"), c.cured ? 1 : 0);
  }
}

TEST_F(UnitCombatTest, HealingTerrainGivesItsShareOfTheMissingHp) {
  player->info->maxHP = 100;
  player->info->SetCurrentHP(90);
  Tile(4, 4).tileType = TileTypeCity;
  map->actionQueue->Clear();
  player->StartTurn();
  ASSERT_TRUE(map->actionQueue->Excute());
  ASSERT_TRUE(PlayQueue());
  // Ten HP are missing and ten are restored, so the unit ends exactly at its maximum.
  EXPECT_EQ(player->info->currentHP(), 100);
  EXPECT_EQ(StepsNamed("AQ State Display"), 1);

  // At full HP there is nothing to show.
  map->actionQueue->Clear();
  player->StartTurn();
  EXPECT_TRUE(map->actionQueue->actions.empty());
}

// ---- The numbers the unit hands to the rules --------------------------------------------------------

TEST_F(UnitCombatTest, DamageReadsEachUnitsOwnTileForItsOwnClass) {
  // The rows run along y and the characters along x, so the two letters are the tiles (4, 4) and
  // (4, 5), where the two units stand.
  SetMapRows({".........", ".........", ".........", ".........", "....f....", "....m....", ".........", ".........",
              "........."});
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  const DataCache& data = DataCache::GetInstance();
  // The bonus depends on the unit's class type together with the terrain of its tile. A value of
  // 100 means no change, so the guard below wants at least one that differs.
  int playerBonus = data.BuffValueWithTeam(player->info->team->type, Tile(4, 4).tileType);
  int enemyBonus = data.BuffValueWithTeam(enemy->info->team->type, Tile(4, 5).tileType);
  ASSERT_TRUE(playerBonus != 100 || enemyBonus != 100) << "the map must give a terrain bonus";
  Combatant attacker = AttackRules::CombatantFrom(*player->info, 4, 4, playerBonus);
  Combatant defender = AttackRules::CombatantFrom(*enemy->info, 4, 5, enemyBonus);
  int onTerrain = AttackRules::ComputerDamage(attacker, defender);
  // Without this guard the last check would also pass if the unit ignored terrain, because both
  // forecasts would be equal.
  ASSERT_NE(onTerrain, AttackRules::ComputerDamage(AttackRules::CombatantFrom(*player->info, 4, 4, 100),
                                                   AttackRules::CombatantFrom(*enemy->info, 4, 5, 100)))
      << "the map's terrain must change the damage";
  EXPECT_EQ(Unit::ComputerDamageFrom(*player, *enemy), onTerrain);
}

TEST_F(UnitCombatTest, BlockAndCriticalDrawFromTheGameplayGenerator) {
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  Draw({99, 0});
  // The first result is the critical and the second the second strike, drawn in that order: 99
  // fails and 0 succeeds.
  EXPECT_EQ(Unit::CheckCritAndParryFrom(*player, *enemy), (std::vector<bool>{false, true}));
  float hit = AttackRules::HitChanceWithItems(AttackRules::CombatantFrom(*player->info, 4, 4, 100),
                                              AttackRules::CombatantFrom(*enemy->info, 4, 5, 100));
  // The chance has to be below 99 for the next draw to count as blocked. Of the two draws that
  // follow, 99 is blocked and 0 hits.
  ASSERT_LT(hit, 99.0f);
  Draw({99, 0});
  EXPECT_TRUE(Unit::IsCommonAttackBlockFromUnit(*player, *enemy));
  EXPECT_FALSE(Unit::IsCommonAttackBlockFromUnit(*player, *enemy));
  EXPECT_EQ(random->Draws(), 4);
  // A target in chaos is never blocked against and takes no draw.
  enemy->info->charState.chaos = 1;
  EXPECT_FALSE(Unit::IsCommonAttackBlockFromUnit(*player, *enemy));
  EXPECT_EQ(random->Draws(), 4);
}

TEST_F(UnitCombatTest, StrategiesAskTheMapsWeatherAndTheTilesTerrain) {
  const MagicData* fire = DataCache::GetInstance().MagicWithNum(kFireMagic);
  map->weather->weather = WeatherTypeSun;
  // Without a tile only the weather is asked. With a tile, its terrain must allow the strategy as
  // well.
  EXPECT_TRUE(Unit::IsAffectedWithMagic(*fire, nullptr));
  EXPECT_TRUE(Unit::IsAffectedWithMagic(*fire, &Tile(4, 4)));
  Tile(4, 5).tileType = kNoFireTile;
  EXPECT_FALSE(Unit::IsAffectedWithMagic(*fire, &Tile(4, 5)));
  map->weather->weather = WeatherTypeRain;
  // Rain refuses fire even when no tile is given, so the weather alone can rule a strategy out.
  EXPECT_FALSE(Unit::IsAffectedWithMagic(*fire, nullptr));

  EXPECT_FALSE(player->IsHasEquipmentWithEffect(EEAttackMuti));
  Equip(*player, kMultiAttackWeapon, -1);
  EXPECT_TRUE(player->IsHasEquipmentWithEffect(EEAttackMuti));
}

}  // namespace

#endif
