// The condition tests.
#include "drama/rules/ConditionRules.h"

#include <cstdlib>

#include "battle/BattleEnums.h"
#include "battle/rules/BattleUnits.h"
#include "drama/rules/ValueRules.h"

namespace {

// Ids up to this value are hero numbers and the selectors lie above it: 512 is looked up as a
// hero, 513 is matched as a kind of unit.
constexpr int kMaxHeroNum = 512;

bool SameTile(ConditionTile a, ConditionTile b) { return a.x == b.x && a.y == b.y; }

// Walks the displayed units, player, enemy then friend, until visit returns true.
template <class Visit>
bool AnyDisplayed(const ConditionMap& map, Visit visit) {
  // The first match ends the walk, so with a player unit and an enemy on the same tile the player
  // unit is the one found. Hidden units are not visited.
  for (const auto* side : {&map.playerUnits, &map.enemyUnits, &map.friendUnits})
    for (const ConditionUnit& unit : *side)
      if (visit(unit)) return true;
  return false;
}

// The result points into the map's own lists and is valid only while that map lives unchanged.
const ConditionUnit* DisplayedHero(const ConditionMap& map, int heroNum) {
  const ConditionUnit* found = nullptr;
  AnyDisplayed(map, [&](const ConditionUnit& unit) {
    if (unit.heroNum != heroNum) return false;
    found = &unit;
    return true;
  });
  return found;
}

// Whether a unit is of the kind a selector 513 to 516 names.
bool IsSelected(const ConditionMap& map, const ConditionUnit& unit, int selector) {
  switch (selector) {
    case kTestUnitIDTypeAny: return true;
    case kTestUnitIDTypeFriendSelf: return unit.owner != OwnerEnemy;
    case kTestUnitIDTypeEnemy: return unit.owner == OwnerEnemy;
    // Without an acting unit actingHero is -1; the first check then keeps a unit with a negative
    // hero number from matching it.
    case kTestUnitIDTypeUnitATK: return map.actingHero >= 0 && unit.heroNum == map.actingHero;
    default: return false;
  }
}

bool IsOfOwnerType(const ConditionUnit& unit, int ownerType) {
  switch (ownerType) {
    case OwnerTypePlayer: return unit.owner == OwnerPlayer;
    case OwnerTypeFriend: return unit.owner == OwnerFriend;
    // Helpers are kept apart here: an enemy with isEnemyHelper set fails this case but passes
    // OwnerTypeEnemyHelper and OwnerTypeEAndH.
    case OwnerTypeEnemy: return unit.owner == OwnerEnemy && !unit.isEnemyHelper;
    case OwnerTypeEnemyHelper: return unit.owner == OwnerEnemy && unit.isEnemyHelper;
    case OwnerTypePAndF: return unit.owner == OwnerPlayer || unit.owner == OwnerFriend;
    case OwnerTypeEAndH: return unit.owner == OwnerEnemy;
    case OwnerTypeAll: return true;
    default: return false;
  }
}

}  // namespace

bool TileInRect(ConditionTile tile, const ConditionRect& rect) {
  // A far corner of -1, -1 stands for the whole map, whatever the origin. Otherwise both corners
  // belong to the area: origin 2, 3 with far corner 4, 3 covers the three tiles from x 2 to 4 in
  // row 3. An origin beyond the far corner matches nothing.
  if (rect.dstX == -1 && rect.dstY == -1) return true;
  return rect.originX <= tile.x && tile.x <= rect.dstX && rect.originY <= tile.y && tile.y <= rect.dstY;
}

// The pointers refer to units inside map, so the map must outlive the result. An absent hero or an
// unknown selector gives an empty list.
std::vector<const ConditionUnit*> UnitsWithTestUnitIDType(const ConditionMap& map, int unitID) {
  std::vector<const ConditionUnit*> units;
  auto add = [&](const std::vector<ConditionUnit>& side) {
    for (const ConditionUnit& unit : side) units.push_back(&unit);
  };
  if (unitID <= kMaxHeroNum) {
    if (const ConditionUnit* unit = DisplayedHero(map, unitID)) units.push_back(unit);
    return units;
  }
  switch (unitID) {
    case kTestUnitIDTypeAny:
      add(map.playerUnits);
      add(map.enemyUnits);
      add(map.friendUnits);
      break;
    case kTestUnitIDTypeFriendSelf:
      add(map.playerUnits);
      add(map.friendUnits);
      break;
    case kTestUnitIDTypeEnemy: add(map.enemyUnits); break;
    case kTestUnitIDTypeUnitATK:
      if (map.actingHero >= 0)
        if (const ConditionUnit* unit = DisplayedHero(map, map.actingHero)) units.push_back(unit);
      break;
    default: break;
  }
  return units;
}

bool TestLocationWithUnit(const ConditionMap& map, int unitID, ConditionTile coord) {
  if (unitID <= kMaxHeroNum) {
    const ConditionUnit* unit = DisplayedHero(map, unitID);
    return unit && SameTile(unit->tile, coord);
  }
  const ConditionUnit* standing = nullptr;
  AnyDisplayed(map, [&](const ConditionUnit& unit) {
    if (!SameTile(unit.tile, coord)) return false;
    standing = &unit;
    return true;
  });
  // The selector is checked against the unit found first on the tile, not against each unit
  // standing there.
  return standing && IsSelected(map, *standing, unitID);
}

bool TestLocationWithUnit(const ConditionMap& map, int unitID, const ConditionRect& rect) {
  if (unitID <= kMaxHeroNum) {
    const ConditionUnit* unit = DisplayedHero(map, unitID);
    return unit && TileInRect(unit->tile, rect);
  }
  return AnyDisplayed(
      map, [&](const ConditionUnit& unit) { return TileInRect(unit.tile, rect) && IsSelected(map, unit, unitID); });
}

bool TestNeightbourWithUnit1(const ConditionMap& map, int unitID1, int unitID2) {
  std::vector<const ConditionUnit*> first = UnitsWithTestUnitIDType(map, unitID1);
  std::vector<const ConditionUnit*> second = UnitsWithTestUnitIDType(map, unitID2);
  for (const ConditionUnit* a : first)
    for (const ConditionUnit* b : second) {
      // A unit that is in both groups also meets itself; both distances are then 0 and the pair is
      // dropped. Units at 3, 4 and 4, 5 are neighbours, those at 3, 4 and 5, 4 are not.
      int dx = std::abs(a->tile.x - b->tile.x), dy = std::abs(a->tile.y - b->tile.y);
      // The eight tiles around, sides and corners.
      if (dx <= 1 && dy <= 1 && (dx || dy)) return true;
    }
  return false;
}

bool TestStateWithUnit(const ConditionMap& map, int unitID, int attributeType, int symbolType, int value) {
  // Selectors are refused because the test reads one hero's value, and the range check keeps the
  // index inside the sixteen attributes.
  if (unitID > kMaxHeroNum || attributeType < 0 || attributeType >= 16) return false;
  const ConditionUnit* unit = DisplayedHero(map, unitID);
  return unit && CompareWithSymbol(unit->attributes[attributeType], symbolType, value);
}

bool TestAmountOfUnitsWithOwner(const ConditionMap& map, int ownerType, const ConditionRect& rect, int symbolType,
                                int value) {
  int count = 0;
  AnyDisplayed(map, [&](const ConditionUnit& unit) {
    if (IsOfOwnerType(unit, ownerType) && TileInRect(unit.tile, rect)) ++count;
    // Returning false keeps the walk going to the last unit; true would stop the count at the
    // first match.
    return false;
  });
  return CompareWithSymbol(count, symbolType, value);
}

bool TestTurnWithValue(const ConditionMap& map, int value, int symbolType) {
  return CompareWithSymbol(map.turns, symbolType, value);
}

// Passes when each flag in trueVars is set and each in falseVars is clear, so two empty lists
// pass. The first wrong flag ends the test, and flagValue is not asked about the rest.
bool TestVariableWithTureValueVars(const std::vector<int>& trueVars, const std::vector<int>& falseVars,
                                   const std::function<bool(int)>& flagValue) {
  for (int flag : trueVars)
    if (!flagValue(flag)) return false;
  for (int flag : falseVars)
    if (flagValue(flag)) return false;
  return true;
}

// Units in hiddenUnits are not looked at, so they do not hold off the win.
bool TestBattleWin(const ConditionMap& map) { return map.enemyUnits.empty(); }

bool TestBattleLose(const ConditionMap& map, const LoseRuleInput& rule) {
  // The limit turn itself can still be played: with maxTurns 20, turn 20 goes on and turn 21
  // loses. This comes first and holds under either rule below.
  if (map.turns > map.maxTurns) return true;
  if (rule.isPlayerLose) return map.playerUnits.empty();
  // A negative number means there is no hero to watch, so only the turn limit can lose the battle.
  if (rule.firstSortieHero < 0) return false;
  if (DisplayedHero(map, rule.firstSortieHero)) return false;
  // A hidden hero still counts as present; the battle is lost only when he is neither displayed
  // nor hidden.
  for (const ConditionUnit& hidden : map.hiddenUnits)
    if (hidden.heroNum == rule.firstSortieHero) return false;
  return true;
}

bool TestMoneyDramaAmbitionWithType(int propertyType, int value, int symbolType, const PurseInput& purse) {
  // An unknown propertyType leaves 0 to be compared, so the answer then depends on the symbol and
  // value alone.
  int quantity = 0;
  switch (propertyType) {
    case 0: quantity = purse.money; break;
    case 1: quantity = purse.dramaIndex; break;
    case 2: quantity = purse.ambition; break;
    default: break;
  }
  return CompareWithSymbol(quantity, symbolType, value);
}
