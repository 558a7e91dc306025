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

}  // namespace

#endif
