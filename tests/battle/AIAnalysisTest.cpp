// The computer player's analysis and walk on small hand-made battles: choices, tie-breaks, the
// behaviour types' walks, the repeats of the range, strategies the shapes and scores rule out.
#include <gtest/gtest.h>

#include <deque>

#include "battle/rules/AIAnalysis.h"
#include "battle/rules/WeatherRules.h"
#include "foundation/data/CodeTables.h"
#include "tests/battle/AIAnalysisPlain.h"
#include "tests/battle/BattleRulesFixture.h"

namespace {

using AIAnalysis::AIWalk;

// An officer of cost-1 troops with 3 moves and a one-step attack: attack 80 on defence 50 at level
// 10 deals 50.
AIUnitFacts Officer(int hp = 100, int maxHP = 100) {
  // Position and owner are not set here: Add fills them in, along with isStopped. The HP goes into
  // three places (the facts, the combatant and the strategy unit), so a test that changes it
  // afterwards has to change each copy that the rule under test reads.
  AIUnitFacts facts;
  facts.currentHP = hp;
  facts.maxHP = maxHP;
  facts.currentMP = 0;
  facts.maxMP = 20;
  facts.isOfficer = true;
  facts.classType = TCFootman;
  facts.attackMarkType = MarkTypeCommon1;
  facts.move = 3;
  facts.willpower = 50;
  // The cliff entry must be written after this line, because the assignment replaces the whole
  // cost table and would wipe it out.
  facts.mover.costs = MoveCosts{std::vector<int>(kTileTypeCount, 1)};
  facts.mover.costs.byTileType[TileTypeCliff] = MoveCosts::kImpassable;
  facts.combatant.attack = 80;
  facts.combatant.defence = 50;
  facts.combatant.level = 10;
  facts.combatant.currentHP = hp;
  facts.strategyUnit.willpower = 50;
  facts.strategyUnit.currentHP = hp;
  facts.strategyUnit.maxHP = maxHP;
  facts.hasAI = true;
  facts.aiType = kAITypePositiveAttack;
  // Weak means at most a fifth of the maximum: with a maximum of 100, 20 HP counts (20 * 5 = 100)
  // and 21 does not (105). The first condition keeps a maximum of 0 from counting as weak, since 0
  // <= 0 would hold.
  facts.charState.isWeak = maxHP > 0 && hp * 5 <= maxHP;
  return facts;
}

// Built on Officer, so it keeps the 3 moves, the one-step attack and the combat values. MP is held
// twice, in the facts and in the strategy unit, and both get the same value. No strategies are
// given: a test that needs them fills magics itself.
AIUnitFacts Strategist(int mp) {
  AIUnitFacts facts = Officer();
  facts.isOfficer = false;
  facts.classType = TCMage;
  facts.currentMP = mp;
  facts.maxMP = 60;
  facts.strategyUnit.currentMP = mp;
  facts.strategyUnit.maxMP = 60;
  return facts;
}

AIUnitFacts WithType(AIUnitFacts facts, int aiType) {
  facts.aiType = aiType;
  return facts;
}

// A battle on a map of rows (see BattleRulesFixture.h; 'v' is a village), every strategy allowed
// everywhere, sunny.
class Battle {
 public:
  // Tiles are read row by row, so a string's index is y and a character's index is x. The first
  // row sets the width: at least one row is needed, and the rest must be as long. A character
  // other than 'v' or '#' becomes plain ground.
  explicit Battle(const std::vector<std::string>& rows) {
    std::vector<int> types;
    for (const std::string& row : rows)
      for (char c : row) types.push_back(c == 'v' ? TileTypeVillage : c == '#' ? TileTypeCliff : TileTypePlain);
    grid = MakeBattleGrid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), 48, 48, types);
    // The entry's index is the strategy type, so the loop has to push one for each type from 0 up
    // to and including MTOther.
    for (int type = 0; type <= MTOther; ++type)
      terrain.push_back(MagicTerrain{std::vector<bool>(kTileTypeCount, true)});
  }

  // The returned id is the unit's index in facts, counted over all sides together: the first unit
  // added is 0, the second 1, whoever owns them. An owner that is neither player nor friend lands
  // in the enemy list.
  int Add(int owner, int x, int y, AIUnitFacts unitFacts) {
    int id = static_cast<int>(facts.size());
    UnitEntry entry{id, {static_cast<float>(x), static_cast<float>(y)}, owner};
    (owner == OwnerPlayer   ? units.playerUnits
     : owner == OwnerFriend ? units.friendUnits
                            : units.enemyUnits)
        .push_back(entry);
    // The position is stored in the entry, the mover and the combatant, and the three must agree.
    // Whatever the caller put in these fields is overwritten.
    unitFacts.mover.coord = entry.coord;
    unitFacts.mover.owner = owner;
    unitFacts.combatant.x = x;
    unitFacts.combatant.y = y;
    // Derived once, here, so charState.stop has to be set before the unit is added.
    unitFacts.mover.isStopped = unitFacts.charState.stop > 0;
    facts.push_back(unitFacts);
    return id;
  }

  // The returned pointer goes into a unit's magics and into expected actions, so it must stay good
  // while more strategies are added. A deque's push_back leaves references to its elements valid,
  // where a vector could move them.
  const MagicData* Magic(MagicData magic) {
    magics.push_back(magic);
    return &magics.back();
  }

  // The reference points into one of the unit lists, and tests compare its address with the chosen
  // target. A later Add to the same list may move the entries, so take it once the units are
  // placed.
  const UnitEntry& Entry(int id) const {
    for (const auto* list : {&units.playerUnits, &units.friendUnits, &units.enemyUnits})
      for (const UnitEntry& unit : *list)
        if (unit.id == id) return unit;
    throw std::out_of_range("no unit");
  }

  // Each call destroys the previous view and builds a new one, so a reference from an earlier call
  // must not be used again, and changes made directly to the old view are lost.
  AIBattle& View() {
    view = std::make_unique<AIBattle>();
    view->grid = &grid;
    view->units = &units;
    view->facts = facts;
    view->weather = weather;
    view->magicTerrain = terrain;
    return *view;
  }

  // The fast analysis, checked against the plain one on a copy of the map.
  AIChoice Analyse(int id) {
    // Both generators start from the same seed, so the two analyses see the same numbers as long
    // as they draw in the same order.
    engine::SeededRandom random(7), plainRandom(7);
    AIChoice choice = AIAnalysis::AIAnalyse(View(), Entry(id), random);
    BattleGrid copy = grid;
    AIBattle plain;
    plain.grid = &copy;
    // The units are shared, not copied like the map: targets are compared by pointer below, and
    // equal choices out of two separate lists would look different.
    plain.units = &units;
    plain.facts = facts;
    plain.weather = weather;
    plain.magicTerrain = terrain;
    AIChoice expected = AIAnalysisPlain::AIAnalyse(plain, Entry(id), plainRandom);
    EXPECT_EQ(choice.unit, expected.unit);
    EXPECT_EQ(choice.action, expected.action);
    EXPECT_TRUE(IsSameCoord(choice.tile, expected.tile));
    return choice;
  }

  // Analyse has to run first, as it creates the view that the searches and the walk then use. Only
  // the analysis is compared with the plain version here, not the path.
  AIWalk Walk(int id) {
    AIChoice choice = Analyse(id);
    AIAnalysis::FastPathSearches searches(*view);
    return AIAnalysis::ChooseWalk(*view, Entry(id), choice, searches);
  }

  BattleGrid grid;
  BattleUnits units;
  std::vector<AIUnitFacts> facts;
  std::deque<MagicData> magics;
  std::vector<MagicTerrain> terrain;
  int weather = 0;
  std::unique_ptr<AIBattle> view;
};

const std::vector<std::string> kOpen9(9, ".........");

engine::Vec2 V(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// A walk without a path gives an empty list, so comparing it with expected steps fails the test
// instead of reading an empty optional.
std::vector<engine::Vec2> PathCoords(const AIWalk& walk) {
  return walk.path ? Coords(*walk.path) : std::vector<engine::Vec2>{};
}

TEST(AIAnalysisTest, RepeatedRangeTilesDecideBetweenEquallyGoodTiles) {
  Battle battle(kOpen9);
  int unit = battle.Add(OwnerEnemy, 4, 4, Officer());
  battle.Add(OwnerPlayer, 3, 3, Officer());
  AIChoice choice = battle.Analyse(unit);
  // (4, 3) is listed at 3 and 23, (3, 4) at 4 and 16: walking every entry, the later (4, 3) wins.
  auto at = [&](int index) { return choice.movable.at(index)->position; };
  // These four checks pin the order of the range list. If that order changes they fail first,
  // which explains a different tile at the end.
  EXPECT_EQ(at(3), V(4, 3));
  EXPECT_EQ(at(23), V(4, 3));
  EXPECT_EQ(at(4), V(3, 4));
  EXPECT_EQ(at(16), V(3, 4));
  EXPECT_EQ(choice.action.kind, AIAction::kAttack);
  EXPECT_EQ(choice.tile, V(4, 3));
}

TEST(AIAnalysisTest, StoppedUnitAttacksFromItsTile) {
  Battle battle(kOpen9);
  AIUnitFacts stopped = WithType(Officer(), kAITypeDefend);  // a stopped unit acts as Defend
  stopped.charState.stop = 2;
  int unit = battle.Add(OwnerEnemy, 4, 4, stopped);
  int adjacent = battle.Add(OwnerPlayer, 4, 5, Officer());
  // With 3 moves the unit could get next to this one, and 50 damage would kill it at 10 HP, so it
  // would tempt a unit that was free to walk.
  battle.Add(OwnerPlayer, 1, 4, Officer(10));  // weaker, but out of reach from the tile
  AIWalk walk = battle.Walk(unit);
  EXPECT_EQ(walk.unit, &battle.Entry(adjacent));
  EXPECT_EQ(walk.action.kind, AIAction::kAttack);
  EXPECT_EQ(walk.chosenTile, V(4, 4));
  EXPECT_FALSE(walk.path.has_value());
}

TEST(AIAnalysisTest, StrategistAttacksOnlyToKillWhileItHasMPForStrategies) {
  struct Case {
    int mp;
    int enemyHP;
    AIAction::Kind kind;
  };
  // The first two cases put the limit between 5 and 6 MP against an enemy that survives. The third
  // keeps 6 MP but lowers the enemy to 40 HP, below the 50 damage. The caster has no strategies in
  // its list, so MP alone makes the difference.
  for (Case c : {Case{6, 100, AIAction::kNone}, Case{5, 100, AIAction::kAttack}, Case{6, 40, AIAction::kAttack}}) {
    Battle battle(kOpen9);
    int unit = battle.Add(OwnerEnemy, 4, 4, Strategist(c.mp));
    battle.Add(OwnerPlayer, 4, 6, Officer(c.enemyHP));
    EXPECT_EQ(battle.Analyse(unit).action.kind, c.kind) << c.mp << " MP, enemy HP " << c.enemyHP;
  }
}

TEST(AIAnalysisTest, EqualTopGoalsGoToTheWeakerTargetThenTheFirstRecorded) {
  Battle battle(kOpen9);
  int unit = battle.Add(OwnerEnemy, 4, 4, Officer());
  // The three targets are equally far away and none would fall: 50 damage leaves 40, 30 and 30 HP.
  // That leaves current HP, then the order of recording, to decide.
  battle.Add(OwnerPlayer, 4, 6, Officer(90));
  int weaker = battle.Add(OwnerPlayer, 6, 4, Officer(80));
  int same = battle.Add(OwnerPlayer, 2, 4, Officer(80));
  AIChoice choice = battle.Analyse(unit);
  EXPECT_EQ(choice.unit, &battle.Entry(weaker));
  EXPECT_NE(choice.unit, &battle.Entry(same));
}

TEST(AIAnalysisTest, EquallyGoodTilesAtTheSameDistanceGoToTheLaterOne) {
  // The target two steps to the right with an ally between: (6, 5) and (6, 3) are the tiles to
  // attack from, both scoring 0 (inside the target's reach) and both 3 steps from the unit.
  Battle battle(kOpen9);
  int unit = battle.Add(OwnerEnemy, 4, 4, Officer());
  battle.Add(OwnerEnemy, 5, 4, Officer());  // an ally on the nearest tile
  battle.Add(OwnerPlayer, 6, 4, Officer());
  AIChoice choice = battle.Analyse(unit);
  // Collected in list order with repeats kept, so the last element is the last entry beside the
  // target. (7, 4) also touches it, but the way round the target takes 5 steps and the unit has 3
  // moves.
  std::vector<engine::Vec2> qualifying;
  for (TileData* td : choice.movable)
    if (MoveRules::ComputeHScoreFromCoord(td->position, V(6, 4)) == 1) qualifying.push_back(td->position);
  // Both tiles must be present or there is no tie to test. Stopping here also keeps back() from
  // being called on an empty list.
  ASSERT_NE(std::find(qualifying.begin(), qualifying.end(), V(6, 5)), qualifying.end());
  ASSERT_NE(std::find(qualifying.begin(), qualifying.end(), V(6, 3)), qualifying.end());
  EXPECT_EQ(choice.tile, qualifying.back());
}

TEST(AIAnalysisTest, WeakUnitsRetreatOrAttackByType) {
  const std::vector<std::string> rows = {".........", ".........", ".v.......", ".........", "........."};
  // PassiveAttack with nothing to attack walks to the first recovery tile in its range.
  {
    Battle battle(rows);
    // 15 of 100 HP makes the unit weak (75 <= 100). The enemy is 5 tiles away, one more than 3
    // moves and a one-step attack can cover, while the village is 2 steps off.
    int unit = battle.Add(OwnerEnemy, 3, 2, WithType(Officer(15), kAITypePassiveAttack));
    battle.Add(OwnerPlayer, 8, 2, Officer());
    AIWalk walk = battle.Walk(unit);
    EXPECT_EQ(walk.action.kind, AIAction::kNone);
    EXPECT_EQ(walk.chosenTile, V(1, 2));
    ASSERT_TRUE(walk.path.has_value());
    EXPECT_EQ(walk.path->back()->position, V(1, 2));
  }
  // PositiveAttack goes for the nearest enemy instead, cut to its moves.
  {
    Battle battle(rows);
    int unit = battle.Add(OwnerEnemy, 3, 2, WithType(Officer(15), kAITypePositiveAttack));
    battle.Add(OwnerPlayer, 8, 2, Officer());
    AIWalk walk = battle.Walk(unit);
    EXPECT_EQ(walk.action.kind, AIAction::kNone);
    ASSERT_TRUE(walk.path.has_value());
    // Three steps from x = 3 along the open row end at x = 6.
    EXPECT_EQ(walk.path->back()->position, V(6, 2));
  }
}

TEST(AIAnalysisTest, FleeThroughEnemiesStopsBeforeTheFirstEnemy) {
  // A wall with one gap held by the player; the target tile lies beyond.
  const std::vector<std::string> rows = {"#########", "#########", ".........", "#########", "#########"};
  Battle battle(rows);
  AIUnitFacts flee = WithType(Officer(), kAITypeFleeToPos);
  flee.targetCoord = V(8, 2);
  // Five moves would carry the unit to x = 5, past the enemy at x = 4, so the path ending at x = 3
  // shows the cut before the enemy and not the move limit.
  flee.move = 5;
  int unit = battle.Add(OwnerEnemy, 0, 2, flee);
  battle.Add(OwnerPlayer, 4, 2, Officer());
  AIWalk walk = battle.Walk(unit);
  EXPECT_EQ(PathCoords(walk), (std::vector<engine::Vec2>{V(0, 2), V(1, 2), V(2, 2), V(3, 2)}));
}

TEST(AIAnalysisTest, FleeCutPathDropsTrailingUnits) {
  // Through the enemy the path ends on an ally standing short of it: the ally's tile goes too.
  const std::vector<std::string> rows = {"#########", "#########", ".........", "#########", "#########"};
  Battle battle(rows);
  AIUnitFacts flee = WithType(Officer(), kAITypeFleeToPos);
  flee.targetCoord = V(8, 2);
  flee.move = 5;
  int unit = battle.Add(OwnerEnemy, 0, 2, flee);
  // The cut before the enemy leaves x = 0 to 3. The last of these is the ally's tile, so the walk
  // ends at x = 2.
  battle.Add(OwnerEnemy, 3, 2, Officer());
  battle.Add(OwnerPlayer, 4, 2, Officer());
  AIWalk walk = battle.Walk(unit);
  EXPECT_EQ(PathCoords(walk), (std::vector<engine::Vec2>{V(0, 2), V(1, 2), V(2, 2)}));
}

// A base that tests copy and adjust; the parameter is the shape it can be cast in. aiType has to
// be other than 0, or the strategy is not gathered for the computer at all.
MagicData Strike(int shape) {
  MagicData magic;
  magic.num = 1;
  magic.numRangeAttack = shape;
  magic.numRangeEffect = MarkEffectTypeOne;
  magic.target = MTargetEnemy;
  magic.type = MTLand;
  magic.valueAlpha = 100;
  magic.valueC = 100;
  magic.aiType = 1;
  return magic;
}

TEST(AIAnalysisTest, ArcherShapedStrategyIsCastOnlyFromWhereTheUnitStands) {
  // Caster, target and distance are the same in both runs, so the behaviour type alone decides
  // whether the strategy is cast.
  for (int type : {kAITypePassiveAttack, kAITypeDefend}) {
    Battle battle(kOpen9);
    AIUnitFacts caster = WithType(Strategist(30), type);
    caster.attackMarkType = MarkTypeOne;  // no attack of its own
    const MagicData* magic = battle.Magic(Strike(MarkTypeArcher));
    caster.magics = {magic};
    int unit = battle.Add(OwnerEnemy, 4, 4, caster);
    battle.Add(OwnerPlayer, 4, 6, Officer());
    AIChoice choice = battle.Analyse(unit);
    if (type == kAITypeDefend) {
      EXPECT_EQ(choice.action, (AIAction{AIAction::kMagic, magic}));
      EXPECT_EQ(choice.tile, V(4, 4));
    } else {
      EXPECT_EQ(choice.action.kind, AIAction::kNone) << "no tile of the range qualifies";
      EXPECT_EQ(choice.unit, nullptr);
    }
  }
}

TEST(AIAnalysisTest, HealersDoNotWalkToHealUnhurtUnits) {
  Battle battle(kOpen9);
  MagicData heal = Strike(MarkTypeCommon1);
  heal.numEffect = MEAddHP;
  heal.target = MTargetFriend;
  heal.aiType = 13;
  heal.valueC = 20;
  AIUnitFacts healer = Strategist(30);
  healer.attackMarkType = MarkTypeOne;
  healer.magics = {battle.Magic(heal)};
  int unit = battle.Add(OwnerEnemy, 4, 4, healer);
  // The ally has 100 of 100 HP and stands two tiles away, beyond the one-step shape. There is no
  // opposing unit on the map, so nothing else could draw the healer off its tile.
  battle.Add(OwnerEnemy, 4, 6, Officer());
  AIChoice choice = battle.Analyse(unit);
  EXPECT_EQ(choice.action.kind, AIAction::kNone);
  EXPECT_EQ(choice.tile, V(4, 4));
}

TEST(AIAnalysisTest, AttackUnitChasesItsTargetWhenNothingIsChosen) {
  Battle battle(kOpen9);
  AIUnitFacts hunter = WithType(Officer(), kAITypeAttackUnit);
  // The id the player's unit will get as the second one added. It has to be known beforehand
  // because Add stores the facts it is given.
  int target = 1;
  hunter.targetId = target;
  int unit = battle.Add(OwnerEnemy, 0, 0, hunter);
  battle.Add(OwnerPlayer, 8, 8, Officer());
  AIWalk walk = battle.Walk(unit);
  EXPECT_EQ(walk.unit, nullptr);
  ASSERT_TRUE(walk.path.has_value());
  EXPECT_EQ(walk.path->size(), 4u);  // the start and three steps
  // A distance of 3 after three steps shows that none was wasted on a detour.
  EXPECT_EQ(MoveRules::ComputeHScoreFromCoord(walk.path->back()->position, V(0, 0)), 3);
}

TEST(AIAnalysisTest, GuardFallsBackToTheOwnTileWhenTheChosenTileIsTaken) {
  Battle battle(kOpen9);
  int unit = battle.Add(OwnerEnemy, 4, 4, Officer());
  battle.Add(OwnerEnemy, 4, 2, Officer());
  // The choice is made by hand and Analyse is skipped, so that the walk is given a tile an ally
  // already stands on.
  AIChoice choice;
  choice.action = {AIAction::kNone, nullptr};
  choice.tile = V(4, 2);
  AIBattle& view = battle.View();
  // Set on the view itself, so View must not be called again before the walk: it would bring back
  // the type the unit was added with.
  view.facts[unit].aiType = kAITypeDefend;
  AIAnalysis::FastPathSearches searches(view);
  AIWalk walk = AIAnalysis::ChooseWalk(view, battle.Entry(unit), choice, searches);
  EXPECT_EQ(walk.chosenTile, V(4, 4));
  EXPECT_FALSE(walk.path.has_value());
}

TEST(AIAnalysisTest, AKillingStrategyScoresTheKillBonus) {
  // Willpower 90 on 60 at level 20 with power 100 deals 55 (the miss roll draws 0: a hit).
  for (auto [hp, score] : {std::pair{50, 78 + 30}, std::pair{60, 30}}) {
    Battle battle(kOpen9);
    AIUnitFacts caster = Strategist(30);
    caster.strategyUnit.willpower = 90;
    caster.strategyUnit.level = 20;
    AIUnitFacts target = Officer(hp);
    target.strategyUnit.willpower = 60;
    int unit = battle.Add(OwnerEnemy, 4, 4, caster);
    int hit = battle.Add(OwnerPlayer, 4, 5, target);
    engine::ScriptedRandom random;
    // One scripted value for one expected roll; the two checks at the end confirm that exactly one
    // was drawn and none is left.
    random.PushValue(0);
    EXPECT_EQ(
        AIAnalysis::MagicGoal(battle.View(), battle.Entry(unit), battle.Entry(hit), Strike(MarkTypeCommon1), random),
        score)
        << hp << " HP";
    EXPECT_EQ(random.Draws(), 1);
    EXPECT_EQ(random.RemainingValues(), 0u);
  }
}

TEST(AIAnalysisTest, OnlyStrategiesTheCommandWouldTakeAreGathered) {
  struct Case {
    const char* name;
    MagicData magic;
    int hp;
    int weather;
    bool keyItem;
    bool gathered;
  };
  MagicData thinking = Strike(MarkTypeOne);
  thinking.numEffect = METhinking;
  thinking.valueC = 30;
  MagicData costly = Strike(MarkTypeCommon1);
  costly.consume = 31;
  MagicData dragon = Strike(MarkTypeCommon1);
  dragon.numEffect = MEDragon;
  dragon.type = MTWater;
  MagicData fire = Strike(MarkTypeCommon1);
  fire.type = MTFire;
  MagicData unscored = Strike(MarkTypeCommon1);
  unscored.aiType = 0;
  // The rows work mostly in pairs that differ in one condition: 60 against 61 HP, without and with
  // the key item in the same rain, rain against sun. The costly strategy asks for 31 MP where the
  // unit has 30.
  const Case cases[] = {
      {"ThinkingWithoutHPToPay", thinking, 60, WeatherTypeSun, false, false},
      {"ThinkingWithHPToPay", thinking, 61, WeatherTypeSun, false, true},
      {"TooLittleMP", costly, 100, WeatherTypeSun, false, false},
      {"DragonWithoutKeyItem", dragon, 100, WeatherTypeRain, false, false},
      {"DragonWithKeyItemInRain", dragon, 100, WeatherTypeRain, true, true},
      {"FireInRain", fire, 100, WeatherTypeRain, false, false},
      {"FireInSun", fire, 100, WeatherTypeSun, false, true},
      {"NotForTheComputer", unscored, 100, WeatherTypeSun, false, false},
  };
  for (const Case& c : cases) {
    AIUnitFacts unit = Strategist(30);
    // HP, and the items below, are held both in the facts and in the strategy unit, so both are
    // set alike.
    unit.currentHP = unit.strategyUnit.currentHP = c.hp;
    unit.maxHP = unit.strategyUnit.maxHP = 100;
    if (c.keyItem) unit.items = unit.strategyUnit.items = {{EEMysticalMagicEnable, 0}};
    // Points into the cases array, which outlives the loop. With a single strategy per unit, the
    // gathered list has either one entry or none.
    unit.magics = {&c.magic};
    EXPECT_EQ(AIAnalysis::MagicsEnableByAI(unit, c.weather).size(), c.gathered ? 1u : 0u) << c.name;
  }
}

}  // namespace
