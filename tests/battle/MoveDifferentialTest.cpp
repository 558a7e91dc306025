// The fast movement and range rules against the plain reference on seeded random maps: every list,
// parent, score and mark must be the same after every search, and after searches that follow others.
#include <gtest/gtest.h>

#include <random>

#include "battle/rules/MoveRules.h"
#include "battle/rules/RangeRules.h"
#include "tests/battle/BattleRulesFixture.h"
#include "tests/battle/MoveReference.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kMaps = 80;  // the sanitized debug build runs the reference's list scans some 30 times slower
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kMaps = 80;
#else
constexpr int kMaps = 1000;
#endif
#else
constexpr int kMaps = 1000;
#endif

using Random = std::mt19937;

// Both bounds are inclusive and low must not exceed high. The sequence follows from the seed, but
// the standard library decides how the distribution maps it, so another library may draw other
// maps.
int Draw(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// Each side searches its own grid, so marks left by one never reach the other. The units are
// shared, which lets found units be compared by pointer; the lists must therefore not grow once
// searching starts. The scratch lives as long as the map, so later searches run on what earlier
// ones left in it.
struct Game {
  BattleGrid fastGrid;
  BattleGrid referenceGrid;
  BattleUnits units;
  MoveScratch scratch;
};

// Pointers into two grids can't be compared, so tiles are turned into their positions in the
// grid's own array, with -1 for null. The order is kept, so comparing two results also compares
// the order in which tiles were found. The tiles must belong to the grid passed in.
std::vector<int> Indices(const BattleGrid& grid, const std::vector<TileData*>& tiles) {
  std::vector<int> indices;
  for (const TileData* tile : tiles) indices.push_back(tile ? static_cast<int>(tile - grid.tiles.data()) : -1);
  return indices;
}

int IndexOrNone(const BattleGrid& grid, const TileData* tile) {
  return tile ? static_cast<int>(tile - grid.tiles.data()) : -1;
}

// Every search field of every tile.
void ExpectSameTiles(const Game& game, const char* after) {
  const BattleGrid& f = game.fastGrid;
  const BattleGrid& r = game.referenceGrid;
  // Tiles pair up by index because the reference grid began as a copy of the fast one. The walk
  // ends at the first difference, which keeps a single wrong search from reporting thousands of
  // tiles.
  for (size_t i = 0; i < f.tiles.size(); ++i) {
    const TileData& a = f.tiles[i];
    const TileData& b = r.tiles[i];
    bool same = a.selectedForMovement == b.selectedForMovement && a.isZOC == b.isZOC && a.gScore == b.gScore &&
                a.hScore == b.hScore && IndexOrNone(f, a.parentTile) == IndexOrNone(r, b.parentTile) &&
                IndexOrNone(f, a.parentActionTile) == IndexOrNone(r, b.parentActionTile);
    if (!same) {
      ADD_FAILURE() << "tile " << i << " differs after " << after << ": selected " << a.selectedForMovement << "/"
                    << b.selectedForMovement << " zoc " << a.isZOC << "/" << b.isZOC << " g " << a.gScore << "/"
                    << b.gScore << " h " << a.hScore << "/" << b.hScore << " parent " << IndexOrNone(f, a.parentTile)
                    << "/" << IndexOrNone(r, b.parentTile) << " action parent " << IndexOrNone(f, a.parentActionTile)
                    << "/" << IndexOrNone(r, b.parentActionTile);
      return;
    }
  }
}

void ExpectSamePath(const Game& game, const std::optional<std::vector<TileData*>>& fast,
                    const std::optional<std::vector<TileData*>>& reference, const char* form) {
  // No path and an empty path are different answers, so presence is compared before content. A
  // failure here leaves this function alone; the caller runs on until the test's own check after
  // the round.
  ASSERT_EQ(fast.has_value(), reference.has_value()) << form;
  if (fast) {
    EXPECT_EQ(Indices(game.fastGrid, *fast), Indices(game.referenceGrid, *reference)) << form;
  }
  ExpectSameTiles(game, form);
}

Game RandomGame(Random& random, int width, int height) {
  std::vector<int> types(static_cast<size_t>(width) * height);
  // Densities are drawn per map, so some maps are open and others crowded. The three together
  // reach at most 75, which leaves type 0 at least a quarter of the draws.
  int forest = Draw(random, 0, 30), hill = Draw(random, 0, 20), wall = Draw(random, 0, 25);
  for (int& type : types) {
    int r = Draw(random, 0, 99);
    // The percentages are stacked as bands. With wall 20, hill 10 and forest 30, draws 0-19 give
    // type 3, 20-29 type 2, 30-59 type 1 and 60-99 type 0.
    type = r < wall ? 3 : r < wall + hill ? 2 : r < wall + hill + forest ? 1 : 0;
  }
  Game game;
  game.fastGrid = MakeBattleGrid(width, height, 48, 48, types);
  // The copy is taken before any search has set parent links, which are raw pointers to tiles.
  game.referenceGrid = game.fastGrid;
  // A third of the tiles, held between 1 and 14: a 1x1 map gives 1, a 6x3 map 6 and a 40x40 map
  // 14.
  int most = std::max(1, std::min(14, width * height / 3));
  // The position in this array is also the owner number given to the units, so the order player,
  // friend, enemy matters.
  std::vector<UnitEntry>* lists[] = {&game.units.playerUnits, &game.units.friendUnits, &game.units.enemyUnits};
  int id = 0;
  for (int owner = 0; owner < 3; ++owner) {
    // The friend list may stay empty, but there is at least one player and one enemy unit, which
    // AnyUnit relies on.
    int count = Draw(random, owner == 1 ? 0 : 1, most);
    for (int n = 0; n < count; ++n) {
      // Nothing keeps two units from drawing the same tile, so the order in which the lists are
      // looked through is tested too.
      float x = static_cast<float>(Draw(random, 0, width - 1)), y = static_cast<float>(Draw(random, 0, height - 1));
      if (Draw(random, 0, 40) == 0) x = -1;  // a unit off the map stands on no tile
      lists[owner]->push_back(UnitAt(id++, x, y, owner));
    }
  }
  return game;
}

const UnitEntry* AnyUnit(Random& random, const BattleUnits& units) {
  std::vector<const UnitEntry*> all;
  for (const auto* list : {&units.playerUnits, &units.friendUnits, &units.enemyUnits})
    for (const UnitEntry& unit : *list) all.push_back(&unit);
  // An empty list would ask Draw for the range 0 to -1, which it can't serve.
  return all[Draw(random, 0, static_cast<int>(all.size()) - 1)];
}

Mover RandomMover(Random& random, const UnitEntry& unit) {
  Mover mover = MoverFor(unit);
  mover.ignoreZOC = Draw(random, 0, 3) == 0;
  mover.ignoreMovement = Draw(random, 0, 3) == 0;
  mover.isStopped = Draw(random, 0, 15) == 0;
  return mover;
}

int RandomTile(Random& random, const BattleGrid& grid) { return Draw(random, 0, grid.TileCount() - 1); }

// Every random choice is drawn once and handed to both sides. The order of the steps matters: the
// flood comes first, its tiles are painted, and the path and range searches then run on the marks
// that are there.
void RunMoves(Random& random, Game& game) {
  BattleGrid& fast = game.fastGrid;
  BattleGrid& ref = game.referenceGrid;
  // The reference is built anew for each round, while the fast rules go on with the scratch of the
  // rounds before.
  MoveReference reference(ref, game.units);
  const UnitEntry& unit = *AnyUnit(random, game.units);
  Mover mover = RandomMover(random, unit);
  int range = Draw(random, 0, 15);

  FloodResult a = MoveRules::ComputerPossibleMovementWithRange(fast, game.units, mover, range, game.scratch);
  FloodResult b = reference.ComputerPossibleMovementWithRange(mover, range);
  ASSERT_EQ(Indices(fast, a.tiles), Indices(ref, b.tiles)) << "flood";
  ASSERT_EQ(Indices(fast, a.movable), Indices(ref, b.movable)) << "flood movable";
  ExpectSameTiles(game, "flood");
  // A unit off the map floods nothing, and the steps below need a first tile to start from.
  if (a.tiles.empty()) return;
  // The flood clears the selection and the player's path search enters selected tiles only, so
  // both grids are painted before PathFrom runs.
  for (TileData* tile : a.tiles) PaintMovementTile(fast, *tile);
  for (TileData* tile : b.tiles) tile->selectedForMovement = true;

  int start = IndexOrNone(fast, a.tiles.front());
  int inRange = IndexOrNone(fast, a.tiles[Draw(random, 0, static_cast<int>(a.tiles.size()) - 1)]);
  ExpectSamePath(game,
                 MoveRules::PathFrom(fast, game.units, mover, fast.tiles[start], fast.tiles[inRange], game.scratch),
                 reference.PathFrom(mover, ref.tiles[start], ref.tiles[inRange]), "PathFrom");

  for (int form = 0; form < 3; ++form) {
    // One goal in three is a unit's tile, because an enemy on the goal is treated differently from
    // an enemy on the way.
    int goal = Draw(random, 0, 2) == 0 ? IndexOrNone(fast, GetTileData(fast, AnyUnit(random, game.units)->coord))
                                       : RandomTile(random, fast);
    // The drawn unit may stand off the map; a random tile then takes its place.
    if (goal < 0) goal = RandomTile(random, fast);
    int points = Draw(random, 0, 15);
    bool ignoreUnit = Draw(random, 0, 1) == 1;
    TileData &fp1 = fast.tiles[start], &fp2 = fast.tiles[goal], &rp1 = ref.tiles[start], &rp2 = ref.tiles[goal];
    if (form == 0) {
      ExpectSamePath(game, MoveRules::PathAIFrom(fast, game.units, mover, fp1, fp2, game.scratch),
                     reference.PathAIFrom(mover, rp1, rp2), "PathAIFrom");
    } else if (form == 1) {
      ExpectSamePath(game, MoveRules::PathAIFrom(fast, game.units, mover, fp1, fp2, points, game.scratch),
                     reference.PathAIFrom(mover, rp1, rp2, points), "PathAIFrom with range");
    } else {
      ExpectSamePath(game, MoveRules::PathAIFrom(fast, game.units, mover, fp1, fp2, points, ignoreUnit, game.scratch),
                     reference.PathAIFrom(mover, rp1, rp2, points, ignoreUnit), "PathAIFrom ignoring units");
    }
  }
  EXPECT_EQ(MoveRules::NearestEnemyUnit(fast, game.units, mover, game.scratch), reference.NearestEnemyUnit(mover));
  ExpectSameTiles(game, "NearestEnemyUnit");

  // Ranges, from the mover's tiles and anywhere.
  for (int markType = 0; markType < 16; ++markType) {
    bool isForUs = Draw(random, 0, 1) == 1;
    // Half of the ranges start away from the mover's tile, where the caster itself can turn up
    // among the units found.
    int origin = Draw(random, 0, 1) == 0 ? start : RandomTile(random, fast);
    RangeTargets x = RangeRules::ComputePossibleAttackRangeWithType(fast, game.units, unit, markType, isForUs,
                                                                    fast.tiles[origin], game.scratch);
    RangeTargets y = reference.ComputePossibleAttackRangeWithType(unit, markType, isForUs, ref.tiles[origin]);
    ASSERT_EQ(x.units, y.units) << "shape " << markType;
    ASSERT_EQ(Indices(fast, x.tiles), Indices(ref, y.tiles)) << "shape " << markType;
    ExpectSameTiles(game, "range");
    EXPECT_EQ(Indices(fast, RangeRules::ComputePossibleAttackRange(fast, markType, fast.tiles[origin], game.scratch)),
              Indices(ref, reference.ComputePossibleAttackRange(markType, ref.tiles[origin])))
        << "attack tiles " << markType;
  }
  // A low of -1 covers the early return with an empty list, and low may also lie above high.
  int low = Draw(random, -1, 5), high = Draw(random, 0, 6), origin = RandomTile(random, fast);
  EXPECT_EQ(Indices(fast, RangeRules::MarkPossibleTargetFrom(fast, low, high, fast.tiles[origin], game.scratch)),
            Indices(ref, reference.MarkPossibleTargetFrom(low, high, ref.tiles[origin])))
      << "ring " << low << " " << high;
  ExpectSameTiles(game, "ring");

  // Each of these tiles costs a whole range search later on, so 40 at most are kept. The two free
  // lists were found equal above, so the shortened ones name the same tiles.
  std::vector<TileData*> fastMovable(a.movable.begin(), a.movable.begin() + std::min<size_t>(a.movable.size(), 40));
  std::vector<TileData*> refMovable(b.movable.begin(), b.movable.begin() + std::min<size_t>(b.movable.size(), 40));
  int attackShape = Draw(random, 0, 15);
  EXPECT_EQ(RangeRules::EnemysInCommonAttackMoveRange(fast, game.units, unit, attackShape, fastMovable, game.scratch),
            reference.EnemysInCommonAttackMoveRange(unit, attackShape, refMovable));
  ExpectSameTiles(game, "move range");
  MagicData magic;
  magic.numRangeAttack = Draw(random, 0, 15);
  magic.numRangeEffect = Draw(random, 0, 4);
  magic.target = Draw(random, 0, 2);
  // Half of the draws are MESandstorm and a quarter METiger, as these two decide whom a whole-map
  // magic reaches when its target is MTargetUnknown. A plain draw from 0 to 32 would seldom hit
  // them.
  magic.numEffect = Draw(random, 0, 1) ? MESandstorm : Draw(random, 0, 1) ? METiger : Draw(random, 0, 32);
  MagicTerrain terrain{{Draw(random, 0, 1) == 1, Draw(random, 0, 1) == 1, true}};
  int magicOrigin = Draw(random, 0, 1) == 0 ? start : RandomTile(random, fast);
  RangeTargets x = RangeRules::UnitsInMagicAttackRangeWithMagic(fast, game.units, unit, magic, fast.tiles[magicOrigin],
                                                                game.scratch);
  RangeTargets y = reference.UnitsInMagicAttackRangeWithMagic(unit, magic, ref.tiles[magicOrigin]);
  EXPECT_EQ(x.units, y.units) << "magic shape " << magic.numRangeAttack;
  EXPECT_EQ(Indices(fast, x.tiles), Indices(ref, y.tiles));
  EXPECT_EQ(RangeRules::UnitsInMagicAttackMoveRangeWithMagic(fast, game.units, unit, magic, terrain, fastMovable,
                                                             game.scratch),
            reference.UnitsInMagicAttackMoveRangeWithMagic(unit, magic, terrain, refMovable));
  ExpectSameTiles(game, "magic move range");
  const UnitEntry& target = *AnyUnit(random, game.units);
  EXPECT_EQ(RangeRules::UnitsBeMagicRelatedWithMagic(fast, game.units, target, magic, terrain, game.scratch),
            reference.UnitsBeMagicRelatedWithMagic(target, magic, terrain));
  EXPECT_EQ(RangeRules::UnitsBeAttackRelated(fast, game.units, target, game.scratch),
            reference.UnitsBeAttackRelated(target));
  EXPECT_EQ(RangeRules::UnitsBeAtackPierce(fast, game.units, target, fastMovable, game.scratch),
            reference.UnitsBeAtackPierce(target, refMovable));
}

TEST(MoveDifferential, FastRulesMatchTheReferenceOnRandomMaps) {
  for (int map = 0; map < kMaps; ++map) {
    // Each map has its own seed, so it comes out the same whatever ran before it. Map 0 gets 17
    // and map 1 gets 2654435778; from map 2 on the unsigned product may wrap, which is well
    // defined.
    Random random(static_cast<uint32_t>(map) * 2654435761u + 17);
    // With 1000 maps these are maps 7 and 507; with 80 it is map 7 alone.
    bool large = map % 500 == 7;
    int width = large ? 128 : Draw(random, 1, 40), height = large ? 128 : Draw(random, 1, 40);
    SCOPED_TRACE("map " + std::to_string(map) + " " + std::to_string(width) + "x" + std::to_string(height));
    Game game = RandomGame(random, width, height);
    // Several rounds on the same map, so each search starts from the marks the last one left.
    for (int round = 0; round < 3; ++round) {
      RunMoves(random, game);
      // A fatal failure inside RunMoves returns from that function only, so the test has to look
      // for it here. Stopping at once leaves the trace of the first map that differs.
      if (HasFatalFailure() || HasFailure()) return;
    }
  }
}

}  // namespace
