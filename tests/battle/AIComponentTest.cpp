// A computer unit's action on a small map: it decides, walks and ends; a confused unit ends at once;
// a strategy refused when the walk is over ends the unit without asking the HUD.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/data/CodeTables.h"
#include "tests/battle/UnitMapFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class AIComponentTest : public UnitMapTest {
 protected:
  Unit* Computer(int hero, int x, int y, int type) {
    UnitData data;
    data.coordX = x;
    data.coordY = y;
    data.aiType = AiTypeData{type, {}};
    return PlaceWith(Record(hero), data, OwnerEnemy);
  }
  // Lets the unit act in the enemy's turn as the turn driver does, then plays a few seconds.
  void Act(Unit* unit) {
    map->playerTurn = OwnerEnemy;
    map->unitATK = unit;
    unit->AI->Action();
    RunSeconds(3);
  }
  bool Asked(const std::string& call) const { return std::find(journal.begin(), journal.end(), call) != journal.end(); }
};

TEST_F(AIComponentTest, AConfusedUnitEndsWhereItStands) {
  Unit* enemy = Computer(kEnemyHero, 4, 4, kAITypePositiveAttack);
  Unit* player = Place(kFootHero, 4, 6, OwnerPlayer);
  enemy->info->charState.chaos = 2;
  int hp = player->info->currentHP();
  Act(enemy);
  EXPECT_EQ(enemy->MyTileCoord(), engine::Vec2(4, 4));
  EXPECT_EQ(player->info->currentHP(), hp);
  EXPECT_FALSE(enemy->AI->nextChosedAction.has_value()) << "no analysis ran";
}

TEST_F(AIComponentTest, AnAttackerWithNothingInReachWalksTowardsTheNearestEnemy) {
  Unit* enemy = Computer(kEnemyHero, 0, 4, kAITypePositiveAttack);
  Place(kFootHero, 8, 4, OwnerPlayer);
  int move = enemy->info->AbilityCurMove();
  Act(enemy);
  ASSERT_TRUE(enemy->AI->nextChosedAction.has_value());
  EXPECT_EQ(enemy->AI->nextChosedAction->kind, AIAction::kNone);
  EXPECT_EQ(enemy->MyTileCoord(), engine::Vec2(static_cast<float>(std::min(move, 7)), 4));
}

TEST_F(AIComponentTest, AStoppedUnitKeepsItsTypeAfterActing) {
  Unit* enemy = Computer(kEnemyHero, 0, 4, kAITypePositiveAttack);
  Place(kFootHero, 8, 4, OwnerPlayer);
  enemy->info->charState.stop = 2;
  Act(enemy);
  EXPECT_EQ(enemy->MyTileCoord(), engine::Vec2(0, 4));
  EXPECT_EQ(enemy->AI->aiType, kAITypePositiveAttack);
}

TEST_F(AIComponentTest, AStrategyRefusedAfterTheWalkEndsTheUnitSilently) {
  // A self-heal chosen on good ground, carried out where the unit's tile no longer allows it.
  Unit* enemy = Computer(kEnemyHero, 4, 4, kAITypeDefend);
  MagicData heal;
  heal.num = 900;
  heal.numEffect = MEAddHP;
  heal.numRangeAttack = MarkTypeOne;
  heal.target = MTargetFriend;
  heal.type = MTFire;
  heal.aiType = 13;
  heal.valueC = 20;
  int refusing = -1;
  for (int type = 0; type < kTileTypeCount && refusing < 0; ++type)
    if (!DataCache::GetInstance().IsEnableMagic(MTFire, type)) refusing = type;
  ASSERT_GE(refusing, 0);
  Tile(4, 4).tileType = refusing;
  enemy->info->currentMP = 30;
  enemy->info->SetCurrentHP(enemy->info->maxHP / 2);
  const int hp = enemy->info->currentHP();
  enemy->AI->nextChosedUnit = enemy;
  enemy->AI->nextChosedAction = AIAction{AIAction::kMagic, &heal};
  map->playerTurn = OwnerEnemy;
  map->unitATK = enemy;
  journal.clear();
  EXPECT_TRUE(enemy->AI->NextStep());
  RunSeconds(1);
  EXPECT_FALSE(Asked("DisplaySkillMenu"));
  EXPECT_NE(enemy->logicalState, LogicalStateChoose);
  EXPECT_TRUE(enemy->subActionItem.IsNone());
  EXPECT_EQ(enemy->info->currentMP, 30);
  EXPECT_EQ(enemy->info->currentHP(), hp);
}

// The chosen target leaves the map while the unit walks (it falls to a counter elsewhere, or a script
// hides it): after the walk the unit ends without striking or casting at a unit no longer there (a
// heal would pay its MP and restore a fallen ally).
struct GoneTargetCase {
  const char* name;
  bool strategy;  // false: a common attack
  bool hidden;    // false: the target died
};
void PrintTo(const GoneTargetCase& c, std::ostream* out) { *out << c.name; }

class AIGoneTargetTest : public AIComponentTest, public ::testing::WithParamInterface<GoneTargetCase> {};

TEST_P(AIGoneTargetTest, TheUnitEndsWithoutActing) {
  const GoneTargetCase& c = GetParam();
  Unit* enemy = Computer(kEnemyHero, 4, 4, kAITypeDefend);
  Unit* target = c.strategy ? Computer(kEnemyHero + 1, 4, 5, kAITypeDefend) : Place(kFootHero, 4, 5, OwnerPlayer);
  ASSERT_NE(target, nullptr);
  MagicData heal;
  heal.num = 900;
  heal.numEffect = MEAddHP;
  heal.numRangeAttack = MarkTypeCommon1;
  heal.target = MTargetFriend;
  heal.type = MTWater;
  heal.aiType = 13;
  heal.valueC = 20;
  enemy->info->currentMP = 30;
  target->info->SetCurrentHP(target->info->maxHP / 2);
  const int hp = target->info->currentHP();
  enemy->AI->nextChosedUnit = target;
  enemy->AI->nextChosedAction = c.strategy ? AIAction{AIAction::kMagic, &heal} : AIAction{AIAction::kAttack, nullptr};
  map->playerTurn = OwnerEnemy;
  map->unitATK = enemy;
  if (c.hidden) {
    map->HideHiddenUnit(target);
  } else {
    map->RemoveUnit(target);
  }
  EXPECT_TRUE(enemy->AI->NextStep());
  RunSeconds(2);
  EXPECT_NE(enemy->logicalState, LogicalStateATK);
  EXPECT_NE(enemy->logicalState, LogicalStateChoose);
  EXPECT_EQ(target->info->currentHP(), hp);
  EXPECT_EQ(enemy->info->currentMP, 30);
}

const GoneTargetCase kGoneTargets[] = {
    {"AttackedUnitDied", false, false},
    {"AttackedUnitHidden", false, true},
    {"HealedUnitDied", true, false},
    {"HealedUnitHidden", true, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, AIGoneTargetTest, ::testing::ValuesIn(kGoneTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif
