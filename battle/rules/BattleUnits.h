// The units as the rules see them: one entry per displayed unit, in the registry's lists and order,
// and an index of who stands on which tile that answers the registry's tile queries in list order.
#pragma once
#include <cstdint>
#include <vector>

#include "battle/rules/BattleGrid.h"
#include "engine/Math.h"

enum Owner { OwnerPlayer = 0, OwnerFriend = 1, OwnerEnemy = 2 };

struct UnitEntry {
  int id = -1;         // the caller's handle for its unit
  engine::Vec2 coord;  // the unit's tile coordinate
  int owner = OwnerPlayer;
};

// The displayed units of each side, each list in creation order (hidden and dead units are absent).
struct BattleUnits {
  std::vector<UnitEntry> playerUnits;
  std::vector<UnitEntry> friendUnits;
  std::vector<UnitEntry> enemyUnits;
};

// Who stands on each tile: the first unit of each list whose coordinate is the tile's. Rebuilt for
// every search from the lists, which must outlive it unchanged; a rebuild costs the number of
// units, not the map size. Each list holds at most 65535 units.
class UnitOccupancy {
 public:
  void Rebuild(const BattleGrid& grid, const BattleUnits& units);

  // The first unit on the tile: player, enemy, then friend list.
  const UnitEntry* AnyUnit(int tile) const;
  // A unit hostile to owner: the enemy list for the player and friend sides, else player, friend.
  const UnitEntry* EnemyOf(int tile, int owner) const;
  // A unit of owner's camp: player, friend for the player and friend sides, else the enemy list.
  const UnitEntry* CampOf(int tile, int owner) const;
  // Whether a unit hostile to owner stands on one of the tile's four neighbours.
  bool IsNextToEnemyOf(int tile, int owner) const;

  // The three questions a flood asks of each tile it meets, read at once.
  struct FloodView {
    const UnitEntry* enemy = nullptr;
    bool nextToEnemy = false;
    bool anyUnit = false;
  };
  FloodView ViewFor(int tile, int owner) const;

 private:
  // Kept small: a rebuild touches five slots per unit spread over the whole map.
  struct Slot {
    uint32_t stamp = 0;
    uint16_t player = 0;  // list position + 1 of the first unit of each list here; 0 for none
    uint16_t friendUnit = 0;
    uint16_t enemy = 0;
    uint8_t nextToSide = 0;  // bit per side that has a unit on a neighbour
  };
  const Slot* At(int tile) const { return slots_[tile].stamp == stamp_ ? &slots_[tile] : nullptr; }
  Slot& Touch(int tile);
  static const UnitEntry* Entry(const std::vector<UnitEntry>* list, uint16_t position) {
    return position ? &(*list)[position - 1] : nullptr;
  }
  const UnitEntry* Player(const Slot& slot) const { return Entry(player_, slot.player); }
  const UnitEntry* Friend(const Slot& slot) const { return Entry(friend_, slot.friendUnit); }
  const UnitEntry* Enemy(const Slot& slot) const { return Entry(enemy_, slot.enemy); }

  std::vector<Slot> slots_;
  uint32_t stamp_ = 0;
  const std::vector<UnitEntry>* player_ = nullptr;
  const std::vector<UnitEntry>* friend_ = nullptr;
  const std::vector<UnitEntry>* enemy_ = nullptr;
};

// The owner's camp: player then friend units for the player and friend sides, enemy units for the
// enemy side; empty for any other owner.
std::vector<const UnitEntry*> FriendUnitsForOwner(const BattleUnits& units, int owner);
// The owner's foes: enemy units for the player and friend sides, player then friend units for the
// enemy side; empty for any other owner.
std::vector<const UnitEntry*> EnemyUnitsForOwner(const BattleUnits& units, int owner);

// The tile index a unit stands on, or -1 when its coordinate is no tile of the map.
int TileIndexOfUnit(const BattleGrid& grid, const UnitEntry& unit);
