// The occupancy index over the registry lists.
#include "battle/rules/BattleUnits.h"

// Maps units to tiles and answers who stands on or beside a tile. Rebuild writes list positions
// and neighbour bits into per-tile slots under a new stamp, and the queries treat a slot with an
// older stamp as empty, so nothing has to be wiped between searches. Rebuild must run before any
// query, and tile indices must be on the map, as the queries don't check them. Player and friend
// units form one camp against the enemy.
int TileIndexOfUnit(const BattleGrid& grid, const UnitEntry& unit) {
  float fx = unit.coord.x, fy = unit.coord.y;
  // Outside these bounds no tile is near, and the conversion below stays in the int range.
  if (!(fx > -1 && fy > -1 && fx < grid.width + 1.0f && fy < grid.height + 1.0f)) return -1;
  // Adding a half rounds to the nearest tile, so 2.999999 becomes 3 and not 2.
  int x = static_cast<int>(fx + 0.5f), y = static_cast<int>(fy + 0.5f);
  if (!grid.Contains(x, y)) return -1;
  // A unit between tiles, say at x 2.4, rounds to 2 but fails this test, so it occupies no tile.
  if (!IsSameCoord({static_cast<float>(x), static_cast<float>(y)}, unit.coord)) return -1;
  return y * grid.width + x;
}

namespace {

// The pointers refer to the caller's list elements and dangle if that list reallocates.
void Append(std::vector<const UnitEntry*>& to, const std::vector<UnitEntry>& list) {
  for (const UnitEntry& unit : list) to.push_back(&unit);
}

}  // namespace

std::vector<const UnitEntry*> FriendUnitsForOwner(const BattleUnits& units, int owner) {
  std::vector<const UnitEntry*> camp;
  if (owner == OwnerPlayer || owner == OwnerFriend) {
    Append(camp, units.playerUnits);
    Append(camp, units.friendUnits);
  } else if (owner == OwnerEnemy) {
    Append(camp, units.enemyUnits);
  }
  return camp;
}

std::vector<const UnitEntry*> EnemyUnitsForOwner(const BattleUnits& units, int owner) {
  std::vector<const UnitEntry*> foes;
  if (owner == OwnerPlayer || owner == OwnerFriend) {
    Append(foes, units.enemyUnits);
  } else if (owner == OwnerEnemy) {
    Append(foes, units.playerUnits);
    Append(foes, units.friendUnits);
  }
  return foes;
}

UnitOccupancy::Slot& UnitOccupancy::Touch(int tile) {
  Slot& slot = slots_[tile];
  // The first touch in a rebuild replaces the stale slot with an empty one; later touches keep
  // what was already recorded there.
  if (slot.stamp != stamp_) slot = Slot{stamp_};
  return slot;
}

void UnitOccupancy::Rebuild(const BattleGrid& grid, const BattleUnits& units) {
  if (slots_.size() != grid.tiles.size()) {
    slots_.assign(grid.tiles.size(), Slot{});
    // Fresh slots carry stamp 0, and the increment below makes the current stamp 1, so they read
    // as empty.
    stamp_ = 0;
  }
  if (++stamp_ == 0) {  // the stamp wrapped: old slots could read as current
    slots_.assign(grid.tiles.size(), Slot{});
    stamp_ = 1;
  }
  player_ = &units.playerUnits;
  friend_ = &units.friendUnits;
  enemy_ = &units.enemyUnits;
  auto place = [&](const std::vector<UnitEntry>& list, uint16_t Slot::*member, int sideBit) {
    // Positions are stored plus one in 16 bits with 0 meaning none, so index 65534 is the last
    // that fits.
    for (size_t i = 0; i < list.size() && i < 65535; ++i) {
      int tile = TileIndexOfUnit(grid, list[i]);
      if (tile < 0) continue;
      Slot& slot = Touch(tile);
      // The first unit in list order keeps the tile; a later one there still marks the neighbours.
      if (!(slot.*member)) slot.*member = static_cast<uint16_t>(i + 1);
      int x = tile % grid.width, y = tile / grid.width;
      if (y + 1 < grid.height) Touch(tile + grid.width).nextToSide |= sideBit;
      // Without the edge test the mark would wrap: on a map 10 wide, tile 9 plus 1 is the start of
      // the next row.
      if (x + 1 < grid.width) Touch(tile + 1).nextToSide |= sideBit;
      if (y > 0) Touch(tile - grid.width).nextToSide |= sideBit;
      if (x > 0) Touch(tile - 1).nextToSide |= sideBit;
    }
  };
  place(units.playerUnits, &Slot::player, 1 << OwnerPlayer);
  place(units.friendUnits, &Slot::friendUnit, 1 << OwnerFriend);
  place(units.enemyUnits, &Slot::enemy, 1 << OwnerEnemy);
}

const UnitEntry* UnitOccupancy::AnyUnit(int tile) const {
  const Slot* slot = At(tile);
  if (!slot) return nullptr;
  if (slot->player) return Player(*slot);
  // A slot may exist only because of a unit next door; all positions are then 0 and Friend returns
  // null.
  return slot->enemy ? Enemy(*slot) : Friend(*slot);
}

const UnitEntry* UnitOccupancy::EnemyOf(int tile, int owner) const {
  const Slot* slot = At(tile);
  if (!slot) return nullptr;
  if (owner == OwnerPlayer || owner == OwnerFriend) return Enemy(*slot);
  if (owner == OwnerEnemy) return slot->player ? Player(*slot) : Friend(*slot);
  return nullptr;
}

const UnitEntry* UnitOccupancy::CampOf(int tile, int owner) const {
  const Slot* slot = At(tile);
  if (!slot) return nullptr;
  if (owner == OwnerPlayer || owner == OwnerFriend) return slot->player ? Player(*slot) : Friend(*slot);
  if (owner == OwnerEnemy) return Enemy(*slot);
  return nullptr;
}

// The bits were set from the neighbouring units during Rebuild, so one slot answers this. A unit
// on the tile itself does not count.
bool UnitOccupancy::IsNextToEnemyOf(int tile, int owner) const {
  const Slot* slot = At(tile);
  if (!slot) return false;
  if (owner == OwnerPlayer || owner == OwnerFriend) return slot->nextToSide & (1 << OwnerEnemy);
  if (owner == OwnerEnemy) return slot->nextToSide & ((1 << OwnerPlayer) | (1 << OwnerFriend));
  return false;
}

// Gives the same answers as EnemyOf and IsNextToEnemyOf with a single slot look-up.
UnitOccupancy::FloodView UnitOccupancy::ViewFor(int tile, int owner) const {
  const Slot* slot = At(tile);
  if (!slot) return {};
  FloodView view;
  if (owner == OwnerPlayer || owner == OwnerFriend) {
    view.enemy = Enemy(*slot);
    view.nextToEnemy = slot->nextToSide & (1 << OwnerEnemy);
  } else if (owner == OwnerEnemy) {
    view.enemy = slot->player ? Player(*slot) : Friend(*slot);
    view.nextToEnemy = slot->nextToSide & ((1 << OwnerPlayer) | (1 << OwnerFriend));
  }
  // Counts units of both camps and is set even for an unknown owner, whose other two answers stay
  // empty.
  view.anyUnit = slot->player || slot->friendUnit || slot->enemy;
  return view;
}
