// A unit's movement and range part gives the plain rules' answers for the unit as it stands on the
// map, and paints them; the rules themselves are tested on their own.
#include "battle/MoveComponent.h"

#include <gtest/gtest.h>

#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/shell/GameLanch.h"
#include "tests/battle/UnitMapFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

TileData& At(BattleGrid& grid, int x, int y) {
  return *GetTileData(grid, {static_cast<float>(x), static_cast<float>(y)});
}

class MoveComponentTest : public UnitMapTest {
 protected:
  // The rules asked directly, on a copy of the map, for the unit as its part describes it.
  FloodResult RulesFlood(Unit& unit, int range, BattleGrid& copy) {
    copy = map->grid;
    MoveScratch scratch;
    return MoveRules::ComputerPossibleMovementWithRange(copy, map->RulesUnits(), unit.moveCom->MoverOfUnit(), range,
                                                        scratch);
  }
  void Equip(Unit& unit, int assist) {
    unit.info->EquipAssist(std::make_shared<EquipmentUnit>(DataCache::GetInstance().AssistWithNum(assist)));
  }
};

TEST_F(MoveComponentTest, TheUnitIsSeenWithItsTileSideTroopCostsAndEquipment) {
  Unit* unit = Place(kFootHero, 2, 3, OwnerFriend);
  Mover mover = unit->moveCom->MoverOfUnit();
  EXPECT_EQ(mover.coord, engine::Vec2(2, 3));
  EXPECT_EQ(mover.owner, OwnerFriend);
  int troop = unit->info->team->type;
  for (int type = 0; type < kTileTypeCount; ++type)
    EXPECT_EQ(mover.costs.Of(type), DataCache::GetInstance().MoveConsumeWithTeam(troop, type)) << type;
  EXPECT_EQ(mover.costs.Of(TileTypeForest), 2);
  EXPECT_EQ(mover.costs.Of(TileTypeCliff), 255);
  EXPECT_FALSE(mover.ignoreZOC || mover.ignoreMovement || mover.isStopped);

  Equip(*unit, EEIgnoreZOC);  // the demo's assist items 16 and 17 carry the effects of their number
  EXPECT_TRUE(unit->moveCom->MoverOfUnit().ignoreZOC);
  Equip(*unit, EEIgnoreMovement);
  unit->info->charState.stop = 1;
  mover = unit->moveCom->MoverOfUnit();
  EXPECT_FALSE(mover.ignoreZOC);
  EXPECT_TRUE(mover.ignoreMovement);
  EXPECT_TRUE(mover.isStopped);
}

TEST_F(MoveComponentTest, TheFloodIsTheRulesFloodAndKeepsTheFreeTiles) {
  SetMapRows({".........", "...f.....", "..m......", ".........", "....#....", ".........", "........."});
  Unit* unit = Place(kFootHero, 4, 3, OwnerPlayer);
  Place(kOtherFootHero, 3, 3, OwnerPlayer);
  Place(kEnemyHero, 6, 3, OwnerEnemy);
  unit->transform().SetPosition({unit->transform().position().x + 5, unit->transform().position().y, 0});
  BattleGrid copy;
  FloodResult expected = RulesFlood(*unit, 4, copy);
  FloodResult got = unit->moveCom->ComputerPossibleMovementWithRange(4);
  EXPECT_EQ(CoordsOf(got.tiles), CoordsOf(expected.tiles));
  EXPECT_EQ(CoordsOf(unit->moveCom->tileDatasMovable), CoordsOf(expected.movable));
  EXPECT_EQ(unit->moveCom->originPoint, unit->transform().position());
  // The own side's tile is in the range but not among the free tiles.
  auto free = CoordsOf(unit->moveCom->tileDatasMovable);
  EXPECT_EQ(std::count(free.begin(), free.end(), engine::Vec2(3, 3)), 0);
  EXPECT_TRUE(Tile(5, 3).isZOC);
}

TEST_F(MoveComponentTest, APlayersShownRangeFillsTheHudsTileNumbersWhileTheSettingIsOn) {
  Unit* unit = Place(kFootHero, 4, 4, OwnerPlayer);
  Unit* enemy = Place(kEnemyHero, 0, 0, OwnerEnemy);
  auto shown = [&] { return std::count(journal.begin(), journal.end(), "ShowTileInfo 33"); };
  ASSERT_TRUE(GameLanch::tileNum);
  // Range 3 in the middle of open ground: 33 entries, the tiles three steps off the lines twice.
  unit->moveCom->MarkPossibleMovementWithRange(3, true);
  EXPECT_EQ(shown(), 1);
  // Other sides' ranges have no numbers; with the setting off the player's have none either.
  enemy->moveCom->MarkPossibleMovementWithRange(3, true);
  GameLanch::tileNum = false;
  unit->moveCom->MarkPossibleMovementWithRange(3, true);
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                          [](const std::string& line) { return line.rfind("ShowTileInfo", 0) == 0; }),
            1);
}

TEST_F(MoveComponentTest, PaintingSelectsEachTileOfTheRangeOnceInAnyTurn) {
  Unit* enemy = Place(kEnemyHero, 4, 4, OwnerEnemy);
  map->playerTurn = OwnerEnemy;
  enemy->moveCom->MarkPossibleMovementWithRange(1, false);
  EXPECT_EQ(SelectedCoords(), (std::vector<engine::Vec2>{{4, 3}, {3, 4}, {4, 4}, {5, 4}, {4, 5}}));
  enemy->moveCom->UnMarkPossibleMovement();
  EXPECT_TRUE(SelectedCoords().empty());
}

TEST_F(MoveComponentTest, ThePathsAreTheRulesPaths) {
  SetMapRows({".........", ".........", "..#......", "..#......", "..#......", ".........", "........."});
  Unit* unit = Place(kFootHero, 1, 3, OwnerPlayer);
  Unit* enemy = Place(kEnemyHero, 7, 3, OwnerEnemy);

  unit->moveCom->MarkPossibleMovementWithRange(4, true);
  std::vector<TileData*> path = unit->moveCom->PathFrom(Tile(1, 3), Tile(3, 1));
  EXPECT_EQ(CoordsOf(path), (std::vector<engine::Vec2>{{1, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1}}));
  // Outside the painted range there is no path.
  EXPECT_TRUE(unit->moveCom->PathFrom(Tile(1, 3), Tile(7, 6)).empty());

  Mover mover = unit->moveCom->MoverOfUnit();
  BattleUnits units = map->RulesUnits();
  BattleGrid copy = map->grid;
  MoveScratch scratch;
  auto expected = MoveRules::PathAIFrom(copy, units, mover, At(copy, 1, 3), At(copy, 7, 3), scratch);
  ASSERT_TRUE(expected);
  EXPECT_EQ(CoordsOf(unit->moveCom->PathAIFrom(Tile(1, 3), Tile(7, 3))), CoordsOf(*expected));
  expected = MoveRules::PathAIFrom(copy, units, mover, At(copy, 1, 3), At(copy, 7, 3), 4, scratch);
  EXPECT_EQ(CoordsOf(unit->moveCom->PathAIFrom(Tile(1, 3), Tile(7, 3), 4)), CoordsOf(*expected));
  expected = MoveRules::PathAIFrom(copy, units, mover, At(copy, 1, 3), At(copy, 3, 6), 20, false, scratch);
  EXPECT_EQ(CoordsOf(unit->moveCom->PathAIFrom(Tile(1, 3), Tile(3, 6), 20, false)), CoordsOf(*expected));
  EXPECT_EQ(CoordsOf(*expected).size(), 5u);  // six tiles, and the goal within reach is dropped
  // The same tile is no path for the computer's searches.
  EXPECT_TRUE(unit->moveCom->PathAIFrom(Tile(1, 3), Tile(1, 3)).empty());

  EXPECT_EQ(unit->moveCom->NearestEnemyUnit(), enemy);
  EXPECT_EQ(enemy->moveCom->NearestEnemyUnit(), unit);
}

TEST_F(MoveComponentTest, AnAttackRangeMarksTheEnemiesInItsShapeAndPreviewsTheirLoss) {
  Unit* archer = Place(kFootHero, 4, 4, OwnerPlayer);
  Unit* near = Place(kEnemyHero, 4, 5, OwnerEnemy);
  Unit* far = Place(kEnemyHero, 6, 4, OwnerEnemy);
  Unit* weak = Place(kEnemyHero, 4, 2, OwnerEnemy);
  Place(kFriendHero, 2, 4, OwnerFriend);
  far->info->maxHP = 400;
  far->info->SetCurrentHP(200);
  weak->info->maxHP = 0;  // no maximum: an empty bar, not NaN
  map->unitATK = archer;
  journal.clear();
  // The archer's shape: the 8 tiles exactly two steps away.
  archer->moveCom->MarkPossibleAttackRangeWithType(MarkTypeArcher, false, true);
  // Rings are listed breadth-first: right before down.
  EXPECT_EQ(archer->moveCom->targetUnitsEnable, (std::vector<Unit*>{far, weak}));
  EXPECT_EQ(map->markedUnits, (std::vector<Unit*>{far, weak}));
  EXPECT_TRUE(far->isMarked && weak->isMarked);
  EXPECT_FALSE(near->isMarked);
  EXPECT_EQ(archer->moveCom->targetTileDataUnable.size(), 6u);
  // A plain attack previews the damage of a blow without its spread.
  int previewed = RangeRules::AttackPreviewDamage(Unit::ComputerDamageFrom(*archer, *far));
  ASSERT_GT(previewed, 0);
  char share[32];
  snprintf(share, sizeof share, "%g", RangeRules::PreviewHpFraction(200, 400, static_cast<float>(previewed)));
  EXPECT_EQ(journal, (HudJournal{std::string("bar 5 SetHpValue ") + share + " 0", "bar 5 SetHpValue 0 0"}));

  archer->moveCom->UnMarkPossibleSubAction();
  EXPECT_FALSE(far->isMarked || weak->isMarked);
  for (const TileData& tile : map->grid.tiles) EXPECT_EQ(tile.parentActionTile, nullptr);
}

TEST_F(MoveComponentTest, ARangeForTheOwnSideListsTheCasterFirstWithoutPreview) {
  Unit* enemy = Place(kEnemyHero, 4, 5, OwnerEnemy);
  Unit* caster = Place(kFootHero, 4, 4, OwnerPlayer);
  Unit* ally = Place(kFriendHero, 5, 5, OwnerFriend);
  map->unitATK = caster;
  journal.clear();
  caster->moveCom->MarkPossibleAttackRangeWithType(MarkTypeAround, true, false);
  EXPECT_EQ(caster->moveCom->targetUnitsEnable, (std::vector<Unit*>{caster, ally}));
  EXPECT_FALSE(enemy->isMarked);
  EXPECT_TRUE(journal.empty());
  // Without an acting unit nothing is previewed either.
  map->unitATK = nullptr;
  enemy->moveCom->MarkPossibleAttackRangeWithType(MarkTypeCommon1, false, false);
  EXPECT_EQ(enemy->moveCom->targetUnitsEnable, (std::vector<Unit*>{ally, caster}));
  EXPECT_TRUE(journal.empty());
}

}  // namespace

#endif
