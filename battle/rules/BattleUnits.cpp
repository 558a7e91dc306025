// The occupancy index over the registry lists.
#include "battle/rules/BattleUnits.h"

#include <cmath>

int TileIndexOfUnit(const BattleGrid& grid, const UnitEntry& unit) {
  engine::Vec2 nearest(std::round(unit.coord.x), std::round(unit.coord.y));
  if (!IsSameCoord(nearest, unit.coord)) return -1;
  const TileData* tile = GetTileData(grid, nearest);
  return tile ? grid.IndexOf(*tile) : -1;
}

UnitOccupancy::Slot& UnitOccupancy::Touch(int tile) {
  Slot& slot = slots_[tile];
  if (slot.stamp != stamp_) slot = Slot{stamp_};
  return slot;
}

void UnitOccupancy::Rebuild(const BattleGrid& grid, const BattleUnits& units) {
  if (slots_.size() != grid.tiles.size()) {
    slots_.assign(grid.tiles.size(), Slot{});
    stamp_ = 0;
  }
  if (++stamp_ == 0) {  // the stamp wrapped: old slots could read as current
    slots_.assign(grid.tiles.size(), Slot{});
    stamp_ = 1;
  }
  auto place = [&](const std::vector<UnitEntry>& list, const UnitEntry* Slot::*member, int sideBit) {
    for (const UnitEntry& unit : list) {
      int tile = TileIndexOfUnit(grid, unit);
      if (tile < 0) continue;
      Slot& slot = Touch(tile);
      if (!(slot.*member)) slot.*member = &unit;
      int x = tile % grid.width, y = tile / grid.width;
      if (y + 1 < grid.height) Touch(tile + grid.width).nextToSide |= sideBit;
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
  if (slot->player) return slot->player;
  return slot->enemy ? slot->enemy : slot->friendUnit;
}

const UnitEntry* UnitOccupancy::EnemyOf(int tile, int owner) const {
  const Slot* slot = At(tile);
  if (!slot) return nullptr;
  if (owner == OwnerPlayer || owner == OwnerFriend) return slot->enemy;
  if (owner == OwnerEnemy) return slot->player ? slot->player : slot->friendUnit;
  return nullptr;
}

const UnitEntry* UnitOccupancy::CampOf(int tile, int owner) const {
  const Slot* slot = At(tile);
  if (!slot) return nullptr;
  if (owner == OwnerPlayer || owner == OwnerFriend) return slot->player ? slot->player : slot->friendUnit;
  if (owner == OwnerEnemy) return slot->enemy;
  return nullptr;
}

bool UnitOccupancy::IsNextToEnemyOf(int tile, int owner) const {
  const Slot* slot = At(tile);
  if (!slot) return false;
  if (owner == OwnerPlayer || owner == OwnerFriend) return slot->nextToSide & (1 << OwnerEnemy);
  if (owner == OwnerEnemy) return slot->nextToSide & ((1 << OwnerPlayer) | (1 << OwnerFriend));
  return false;
}
