// Sweeps over the battle map's units: the player's HP and MP refilled, the enemy's cut by a factor.
#include <gtest/gtest.h>

#include "tests/battle/SetUpScripts.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class RegistrySweepTest : public ScriptedBattleTest {
 protected:
  void SetUp() override {
    ScriptedBattleTest::SetUp();
    ASSERT_TRUE(StartBattle(0, {0, 1, 2}));
    RunSeconds(1.1f);
    map = Map();
    // AllUnits also lists the hidden units, so the hidden enemy starts at 7 HP too, which the last
    // check of the enemy test relies on. Halving the odd values 7 and 3 leaves a fraction, so the
    // truncation shows.
    for (Unit* unit : map->AllUnits()) {
      unit->info->SetCurrentHP(7);
      unit->info->currentMP = 3;
    }
  }
  GameLayer* map = nullptr;
};

TEST_F(RegistrySweepTest, PlayersGetFullHpAndMp) {
  map->RecoverMyHpMp();
  for (Unit* unit : map->playerUnits) {
    EXPECT_EQ(unit->info->currentHP(), unit->info->maxHP);
    EXPECT_EQ(unit->info->currentMP, unit->info->maxMP);
  }
  // OwnerTypeAll lists both camps, so this loop shows that the refill leaves the enemies, the
  // helper and the friend at 7 HP.
  for (Unit* unit : map->UnitsWithOwnerType(OwnerTypeAll))
    if (unit->owner != OwnerPlayer) EXPECT_EQ(unit->info->currentHP(), 7);
}

TEST_F(RegistrySweepTest, EnemiesKeepAShareOfHpAndMpButAtLeastOneHp) {
  map->DestroyEnemyHpMp(0.5f);
  for (Unit* unit : map->enemyUnits) {
    EXPECT_EQ(unit->info->currentHP(), 3);  // 3.5 truncated
    EXPECT_EQ(unit->info->currentMP, 1);
  }
  // This cut starts from the 3 HP and 1 MP left by the first one. Both products are 0, but HP
  // stops at 1 while MP goes down to 0.
  map->DestroyEnemyHpMp(0);
  for (Unit* unit : map->enemyUnits) {
    EXPECT_EQ(unit->info->currentHP(), 1);
    EXPECT_EQ(unit->info->currentMP, 0);
  }
  for (Unit* unit : map->FriendUnitsForOwner(OwnerPlayer)) EXPECT_EQ(unit->info->currentHP(), 7);
  EXPECT_EQ(map->hiddenUnits.at(0)->info->currentHP(), 7);  // hidden enemies are not on the map
}

}  // namespace

#endif
