// A battle unit's set-up from a placement, its placement on the map, its sprite set, HP bar and
// queries.
#include <gtest/gtest.h>

#include "foundation/data/DataCache.h"
#include "tests/battle/UnitMapFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using UnitSetUpTest = UnitMapTest;

// The tile above, (3, -1), is off the map and must not be given out, so the search goes on to its
// next choice, the right.
TEST_F(UnitSetUpTest, AnOccupiedTileAtTheTopEdgeGivesTheTileToTheRight) {
  Place(kFootHero, 3, 0, OwnerPlayer);
  Unit* second = Place(kOtherFootHero, 3, 0, OwnerEnemy);
  EXPECT_EQ(second->MyTileCoord(), engine::Vec2(4, 0));
}

// One row lists the tiles that are blocked and the tile the search must then end on, so the rows
// together pin down the order of the search.
struct TakenCase {
  const char* what;
  std::vector<engine::Vec2> taken;  // besides the wanted tile (4, 4)
  engine::Vec2 expected;
};

// The search tries above first and then the right, and goes through the four sides before the
// corners, of which the upper right is first and the upper left last. With all eight taken the
// unit stays on the wanted tile and shares it.
TEST_F(UnitSetUpTest, ASavedUnitOnAnOccupiedTileTakesTheFirstFreeOfTheEightAround) {
  const TakenCase cases[] = {
      {"above free", {}, {4, 3}},
      {"above taken", {{4, 3}}, {5, 4}},
      {"the four beside taken", {{4, 3}, {5, 4}, {4, 5}, {3, 4}}, {5, 3}},
      {"all but the last corner taken", {{4, 3}, {5, 4}, {4, 5}, {3, 4}, {5, 3}, {5, 5}, {3, 5}}, {3, 3}},
      {"all eight taken", {{4, 3}, {5, 4}, {4, 5}, {3, 4}, {5, 3}, {5, 5}, {3, 5}, {3, 3}}, {4, 4}},
  };
  for (const TakenCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs an empty map, since units left from the case before would block more tiles
    // than the row lists.
    ClearUnits();
    Place(kFootHero, 4, 4, OwnerPlayer);
    for (engine::Vec2 coord : c.taken)
      Place(kFootHero, static_cast<int>(coord.x), static_cast<int>(coord.y), OwnerEnemy);
    // The save's rebuild places a unit before it takes its hidden flag, so it counts as shown.
    Unit* saved = map->CreateUnitObject(Record(kOtherFootHero));
    // The record and the side are set by hand because SetData would also reset the record and
    // place the unit itself. They must be set before the sprite is made.
    saved->info = Record(kOtherFootHero);
    saved->owner = OwnerEnemy;
    saved->CreatSpriteWithCoord({4, 4}, "Left");
    EXPECT_EQ(saved->MyTileCoord(), c.expected);
  }
}

TEST_F(UnitSetUpTest, TerrainAndHiddenUnitsDoNotMoveAPlacement) {
  // The cliff is at (1, 1), directly above the bottom tile (1, 2), so it is the first tile tried
  // for the second unit.
  SetMapRows({"...", ".#.", "..."});
  Place(kFootHero, 1, 2, OwnerPlayer);
  // The tile above is a cliff the unit cannot cross: taken all the same.
  EXPECT_EQ(Place(kOtherFootHero, 1, 2, OwnerPlayer)->MyTileCoord(), engine::Vec2(1, 1));
  // A hidden unit keeps its tile, and a hidden unit does not occupy one.
  Unit* hidden = Place(kEnemyHero, 1, 2, OwnerEnemy, true);
  EXPECT_EQ(hidden->MyTileCoord(), engine::Vec2(1, 2));
  EXPECT_FALSE(hidden->gameObject()->activeSelf());
  // The hidden unit is placed first, so if it did occupy (0, 0), the enemy placed after it would
  // be moved to a tile beside it.
  Place(kFriendHero, 0, 0, OwnerFriend, true);
  EXPECT_EQ(Place(kEnemyHero, 0, 0, OwnerEnemy)->MyTileCoord(), engine::Vec2(0, 0));
}

TEST_F(UnitSetUpTest, APlacementStandsAtItsTileCentre) {
  Unit* unit = Place(kFootHero, 2, 3, OwnerPlayer);
  // 9 rows of 48 pixels: (2 × 48 + 24, (9 − 3) × 48 − 24).
  engine::Vec3 position = unit->transform().position();
  EXPECT_EQ(position, engine::Vec3(120, 264, 0));
  EXPECT_TRUE(unit->gameObject()->activeSelf());
  ASSERT_NE(unit->mySprite, nullptr);
  EXPECT_EQ(unit->mySprite->unit, unit);
  // Lower units draw over higher ones.
  ASSERT_NE(unit->mySprite->spriteRenderer, nullptr);
  // The order is 10000 less the height in world units: 9736 for row 3 at height 264 and 9784 for
  // row 4 at height 216. The lower row gets the higher number and is drawn in front.
  EXPECT_EQ(unit->mySprite->spriteRenderer->sortingOrder, 10000 - 264);
  EXPECT_EQ(Place(kOtherFootHero, 2, 4, OwnerPlayer)->mySprite->spriteRenderer->sortingOrder, 10000 - 216);
}

TEST_F(UnitSetUpTest, APlacementSetsTheRecordUpAndLinksIt) {
  InfoComponentPtr record = Record(kFootHero);
  // Low HP and a chaos state are put in first, so that the full HP and the cleared state below can
  // come just from the placement.
  record->SetCurrentHP(1);
  record->charState.chaos = 2;
  int fights = record->fightNum;
  UnitData data;
  data.coordX = 1;
  data.coordY = 1;
  data.isEnemyHelper = true;
  Unit* unit = PlaceWith(record, data, OwnerPlayer);

  // The unit holds the same record and not a copy, and the record points back to the unit. Changes
  // made through either one reach the other.
  EXPECT_EQ(unit->info, record);
  EXPECT_EQ(record->unit.Get(), unit);
  EXPECT_EQ(record->currentHP(), record->maxHP);
  EXPECT_EQ(record->charState.chaos, 0);
  EXPECT_EQ(record->fightNum, fights + 1);
  EXPECT_EQ(unit->logicalState, LogicalStateReady);
  EXPECT_TRUE(unit->isEnemyHelper);
  // The placement data carries no decision type here, so code that uses AI has to allow for null.
  EXPECT_EQ(unit->AI, nullptr);
  ASSERT_NE(unit->moveCom, nullptr);
  EXPECT_EQ(unit->moveCom->originPoint, engine::Vec3(0, 0, 0));  // made before the placement

  // A computer unit: the battle count stays, and a decision type gives a decision part.
  InfoComponentPtr enemyRecord = Record(kEnemyHero);
  int enemyFights = enemyRecord->fightNum;
  // Reuses the placement data, so the helper flag and the tile stay as they were and the decision
  // type is the one thing added.
  data.aiType = AiTypeData{kAITypeAttackUnit, TargetData{0, 0, kFootHero}};
  Unit* enemy = PlaceWith(enemyRecord, data, OwnerEnemy);
  EXPECT_EQ(enemyRecord->fightNum, enemyFights);
  ASSERT_NE(enemy->AI, nullptr);
  EXPECT_EQ(enemy->AI->aiType, kAITypeAttackUnit);
  // The decision part refers to the unit itself and not to a copy of it.
  EXPECT_EQ(&enemy->AI->unit, enemy);
}

TEST_F(UnitSetUpTest, TheHpBarIsMadeOnceAndFollowsTheObject) {
  Unit* unit = Place(kFootHero, 1, 1, OwnerPlayer);
  UnitData again;
  again.coordX = 2;
  again.coordY = 2;
  // Setting the same unit up again moves it but must keep its bar. A second bar would stay on the
  // HUD with no unit using it.
  unit->SetData(unit->info, again, OwnerPlayer);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "CreateUnitInfoItem"), 1);
  EXPECT_EQ(journal.back(), "bar 3 SetPos");

  RecordingHpBar& bar = *hud.bars.back();
  // The bar is not part of the unit's object, so it has to be hidden and shown along with it.
  unit->gameObject()->SetActive(false);
  EXPECT_FALSE(bar.isShown);
  unit->gameObject()->SetActive(true);
  EXPECT_TRUE(bar.isShown);
}

TEST_F(UnitSetUpTest, TheHpBarShowsTheShareOfMaximumHp) {
  Unit* unit = Place(kFootHero, 1, 1, OwnerPlayer);
  unit->info->maxHP = 80;
  journal.clear();
  // 20 of 80 HP is a share of 0.25. This call writes the first two lines without animation, and
  // SetHp(true) writes the other two, the last one animated.
  unit->info->SetCurrentHP(20);  // the record redraws its unit's bar
  unit->SetHp(true);
  EXPECT_EQ(journal, (HudJournal{"bar 3 SetDamageHp 0.25", "bar 3 SetHpValue 0.25 0", "bar 3 SetDamageHp 0.25",
                                 "bar 3 SetHpValue 0.25 1"}));
  journal.clear();
  // Sets the bar to the given share and leaves the record's HP and the damage part alone, which is
  // why a single line is expected.
  unit->SetDemageHp(0.125f);
  EXPECT_EQ(journal, HudJournal{"bar 3 SetHpValue 0.125 0"});
  // A record without maximum HP shows an empty bar, not NaN.
  unit->info->maxHP = 0;
  journal.clear();
  unit->SetHp(false);
  EXPECT_EQ(journal, (HudJournal{"bar 3 SetDamageHp 0", "bar 3 SetHpValue 0 0"}));
}

TEST_F(UnitSetUpTest, TheSpriteSetFollowsTheSideUnlessTheHeroHasItsOwn) {
  struct Case {
    int numSAnim, owner, expected;
  };
  // Up to and including 128 the side is added, 0 for the player, 1 for a friend and 2 for an
  // enemy: 20 becomes 22 and 128 becomes 130. A hero whose number is 130 keeps it on each side.
  const Case cases[] = {
      {20, OwnerPlayer, 20},   {20, OwnerFriend, 21},   {20, OwnerEnemy, 22},   {128, OwnerEnemy, 130},
      {130, OwnerPlayer, 130}, {130, OwnerFriend, 130}, {130, OwnerEnemy, 130},
  };
  // The rows with 128 and 130 test the limit itself, so they hold just while the demo data sets it
  // to 128.
  ASSERT_EQ(DataCache::GetInstance().normalSAnim, 128);
  Unit* unit = Place(kFootHero, 1, 1, OwnerPlayer);
  for (const Case& c : cases) {
    unit->info->hero.numSAnim = c.numSAnim;
    unit->owner = c.owner;
    EXPECT_EQ(unit->GetNumSAnim(), c.expected) << c.numSAnim << " owner " << c.owner;
  }
}

TEST_F(UnitSetUpTest, PlayerFriendAndEnemyUnitsAreFriendsByCamp) {
  Unit* player = Place(kFootHero, 0, 0, OwnerPlayer);
  Unit* otherPlayer = Place(kOtherFootHero, 1, 0, OwnerPlayer);
  Unit* friendUnit = Place(kFriendHero, 2, 0, OwnerFriend);
  Unit* enemy = Place(kEnemyHero, 3, 0, OwnerEnemy);
  Unit* otherEnemy = Place(kEnemyHero, 4, 0, OwnerEnemy);
  EXPECT_TRUE(player->IsFrinedWithUnit(*otherPlayer));
  EXPECT_TRUE(player->IsFrinedWithUnit(*friendUnit));
  EXPECT_TRUE(friendUnit->IsFrinedWithUnit(*player));
  EXPECT_TRUE(enemy->IsFrinedWithUnit(*otherEnemy));
  // The friend side goes with the player and not with the enemy, and the answer must be the same
  // from both ends.
  EXPECT_FALSE(enemy->IsFrinedWithUnit(*friendUnit));
  EXPECT_FALSE(friendUnit->IsFrinedWithUnit(*enemy));
  EXPECT_FALSE(player->IsFrinedWithUnit(*enemy));
}

TEST_F(UnitSetUpTest, OwnerTypesSelectSidesAndEnemyHelpers) {
  Unit* unit = Place(kFootHero, 0, 0, OwnerPlayer);
  struct Case {
    int owner;
    bool helper;
    const char* expected;  // for the owner types -1, 0 … 7
  };
  // The first character is type -1. Types 0 and 1 take the player and the friend, 2 an enemy that
  // is no helper and 3 one that is. Type 4 joins the first two, 5 takes both kinds of enemy, 6
  // takes all four, and -1 and 7 take none.
  const Case cases[] = {
      {OwnerPlayer, false, "010001010"},
      {OwnerFriend, false, "001001010"},
      {OwnerEnemy, false, "000100110"},
      {OwnerEnemy, true, "000010110"},
  };
  for (const Case& c : cases) {
    unit->owner = c.owner;
    unit->isEnemyHelper = c.helper;
    std::string got;
    for (int type = -1; type <= 7; ++type) got += unit->IsUnitWithOwnerType(type) ? '1' : '0';
    EXPECT_EQ(got, c.expected) << "owner " << c.owner << " helper " << c.helper;
  }
}

TEST_F(UnitSetUpTest, TheUnitsTileIsFlooredSoPositionsOffTheMapAreNoTile) {
  Unit* unit = Place(kFootHero, 0, 0, OwnerPlayer);
  // The map is 432 high, so the tile is (-24 / 48, (432 - 504) / 48) = (-0.5, -1.5), floored to
  // (-1, -2). Cutting off the fraction would give column 0, which is on the map.
  unit->transform().SetPosition({-24, 504, 0});
  EXPECT_EQ(unit->MyTileCoord(), engine::Vec2(-1, -2));
  EXPECT_EQ(map->GetTileData(unit->MyTileCoord()), nullptr);
  // Just inside the top left tile: 47.9 / 48 and 0.1 / 48 both floor to 0.
  unit->transform().SetPosition({47.9f, 431.9f, 0});
  EXPECT_EQ(unit->MyTileCoord(), engine::Vec2(0, 0));
}

TEST_F(UnitSetUpTest, ATroopCannotWalkOverImpassableTerrain) {
  // One row holds a tile of each kind, so the x coordinate picks the terrain: 0 plain, 1 forest, 2
  // mountain, 3 cliff.
  SetMapRows({".fm#"});
  Unit* unit = Place(kFootHero, 0, 0, OwnerPlayer);
  EXPECT_TRUE(unit->CanWalkOverTile(Tile(0, 0)));
  EXPECT_TRUE(unit->CanWalkOverTile(Tile(1, 0)));
  EXPECT_TRUE(unit->CanWalkOverTile(Tile(2, 0)));
  EXPECT_FALSE(unit->CanWalkOverTile(Tile(3, 0)));
}

TEST_F(UnitSetUpTest, TheHudIsReachedOnlyWhileOpen) {
  EXPECT_EQ(Unit::gameUILayer(), &hud);
  EXPECT_EQ(Unit::gameLayer(), map);
  GameHooks::Current().battleHud = nullptr;
  // Callers have to allow for null here, since the unit looks the HUD up again and does not keep
  // an earlier pointer.
  EXPECT_EQ(Unit::gameUILayer(), nullptr);
}

}  // namespace

#endif
