// The drama's get-item step on a real demo battle plays the unit's own item animation and reports
// its end once; without the unit it reports the end at once.
#include <gtest/gtest.h>

#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "drama/interpreter/BattleMap.h"
#include "tests/battle/BattleSceneFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class GameLayerBattleMapItemTest : public BattleSceneFixture {};

TEST_F(GameLayerBattleMapItemTest, TheUnitReceivesTheItemWithItsAnimation) {
  ASSERT_TRUE(StartBattle(0));
  GameLayer* map = Map();
  ASSERT_FALSE(map->playerUnits.empty());
  Unit* unit = map->playerUnits.front();
  DramaBattleMap* drama = DramaBattleMap::Current();
  ASSERT_NE(drama, nullptr);

  int done = 0;
  drama->AnimOfGetItemWithIcon(MapUnitOfHero(unit->info->hero.num), 4, [&done] { ++done; });
  RunSeconds(0.5f);
  EXPECT_EQ(done, 0);
  AnimationComponent* anim = unit->mySprite;
  EXPECT_TRUE(anim->skillAnimSprite->gameObject()->activeSelf());
  EXPECT_EQ(anim->skillAnimSprite->sprite->texture, engine::AssetKey("Image/Others/Item/Item4"));
  EXPECT_EQ(anim->nowAnimName, defendLiveup);
  RunSeconds(0.6f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(anim->skillAnimSprite->gameObject()->activeSelf());
  RunSeconds(1);
  EXPECT_EQ(done, 1);

  drama->AnimOfGetItemWithIcon(MapUnitOfHero(9999), 4, [&done] { ++done; });
  EXPECT_EQ(done, 2);
}

}  // namespace

#endif
