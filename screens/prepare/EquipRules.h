// The arithmetic behind the equipment change and the item details: which pieces a troop may use,
// the eight stat columns of a piece, how two pieces compare, and what the detail card shows.
#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/EquipmentData.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/TeamData.h"

// An item's kind (EquipmentData::itemType), also the equipment slot of the change panel.
enum kItemType : int { kTypeSundry = 0, kTypeWeapon = 1, kTypeArmor = 2, kTypeAssist = 3 };

// The stat columns in display order.
enum EquipColumn : int {
  kColumnHP = 0,
  kColumnMP,
  kColumnAttack,
  kColumnErupt,
  kColumnDefence,
  kColumnMorale,
  kColumnWillpower,
  kColumnMove,
  kEquipColumnCount
};

// One value per column; none is shown as "-".
using EquipColumnValues = std::array<std::optional<int>, kEquipColumnCount>;

enum class ColumnTint { White, Green, Red };

struct ColumnTints {
  ColumnTint now = ColumnTint::White;
  ColumnTint picked = ColumnTint::White;
};

// The text number a code table gives for `code`; 0 (no text) with a log line when it lacks it.
int CodeTextNumber(const std::map<int, int>& table, int code, const char* tableName);
// The text itself; "" when the table lacks the code.
std::string CodeText(const std::map<int, int>& table, int code, const char* tableName);

// Whether a troop type may wear the piece in the slot: weapons and armour by their kind, assist
// items by their troop type or for all troops.
bool TroopMayUse(const TeamData& team, kItemType slot, const EquipmentData& item);

// The pieces of an inventory list the troop may wear, in inventory order.
std::vector<EquipmentUnitPtr> ChangeCandidates(const std::vector<EquipmentUnitPtr>& units, const TeamData& team,
                                               kItemType slot);

// Whether a weapon's ability counts as willpower rather than attack.
bool AbilityIsWillpower(const EquipmentData& item);

// The eight columns of a worn or picked piece in the slot: its ability, then its effect bonus.
EquipColumnValues EquipColumnsOf(const EquipmentUnit& unit, kItemType slot);

// How one column of the worn and the picked piece compare; a missing value counts as 0.
ColumnTints CompareColumn(std::optional<int> now, std::optional<int> picked);

// The fill of an experience bar; 0 when there is no maximum.
float ExperienceFill(int exp, int maxExp);

// The ability a detail card shows for a weapon or an armour of the given level.
int DetailAbility(const EquipmentData& item, int level);

// The troop types (TeamTypeCode) whose troops may use a weapon or armour kind, each once, in the
// order of first appearance in the troop table.
std::vector<int> TroopTypesFor(const std::vector<TeamData>& teams, kItemType slot, int kind);

// Texts joined by "、", empty ones left out.
std::string JoinNames(const std::vector<std::string>& names);
