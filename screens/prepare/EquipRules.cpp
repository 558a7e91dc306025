// The arithmetic behind the equipment change and the item details.
#include "screens/prepare/EquipRules.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/StatRules.h"

// Holds the stateless rules that the equipment change and the detail card share. Code lookups go
// through CodeTextNumber, which logs a missing code and returns 0, and CodeText turns that 0 into
// an empty string that JoinNames later drops. TroopMayUse filters the candidates, EquipColumnsOf
// spreads a piece over optional stat columns, and CompareColumn tints a pair of them.
int CodeTextNumber(const std::map<int, int>& table, int code, const char* tableName) {
  auto found = table.find(code);
  if (found != table.end()) return found->second;
  engine::Log::Warning(std::string("Equipment: no text for code ") + std::to_string(code) + " in " + tableName);
  return 0;
}

std::string CodeText(const std::map<int, int>& table, int code, const char* tableName) {
  int number = CodeTextNumber(table, code, tableName);
  return number == 0 ? std::string() : DataCache::GetInstance().LanguageText(number);
}

// Assist items match by troop type or TCAll and ignore the item's own type. A sundry slot accepts
// nothing.
bool TroopMayUse(const TeamData& team, kItemType slot, const EquipmentData& item) {
  switch (slot) {
    case kTypeWeapon: return team.CanWeapon(item.type);
    case kTypeArmor: return team.CanArmor(item.type);
    case kTypeAssist: return item.teamEnable == team.type || item.teamEnable == TCAll;
    default: return false;
  }
}

std::vector<EquipmentUnitPtr> ChangeCandidates(const std::vector<EquipmentUnitPtr>& units, const TeamData& team,
                                               kItemType slot) {
  std::vector<EquipmentUnitPtr> candidates;
  // Null units and units without a record are skipped before TroopMayUse dereferences the record.
  for (const EquipmentUnitPtr& unit : units)
    if (unit && unit->equipment && TroopMayUse(team, slot, *unit->equipment)) candidates.push_back(unit);
  return candidates;
}

bool AbilityIsWillpower(const EquipmentData& item) { return item.IsFan() || item.IsDSword(); }

// The ability must be written before the effect, because add builds on it: a weapon with ability
// 30 and an attack effect of 5 shows 35 in the attack column. Columns nothing writes stay empty
// rather than 0.
EquipColumnValues EquipColumnsOf(const EquipmentUnit& unit, kItemType slot) {
  EquipColumnValues values{};
  if (!unit.equipment) return values;
  const EquipmentData& item = *unit.equipment;
  if (slot == kTypeArmor) values[kColumnDefence] = unit.ValueAbility();
  if (slot == kTypeWeapon) values[AbilityIsWillpower(item) ? kColumnWillpower : kColumnAttack] = unit.ValueAbility();

  // value_or(0) covers a column the ability left empty, such as attack on an armour.
  auto add = [&](EquipColumn column) { values[column] = values[column].value_or(0) + item.valueEffect; };
  auto set = [&](EquipColumn column) { values[column] = item.valueEffect; };
  switch (item.numEffect) {
    case EEAssistAttack: add(kColumnAttack); break;
    case EEAssistWillpower: add(kColumnWillpower); break;
    case EEAssistDefend: add(kColumnDefence); break;
    case EEAssistErupt: set(kColumnErupt); break;
    case EEAssistMorale: set(kColumnMorale); break;
    case EEAssistHP: set(kColumnHP); break;
    case EEAssistMP: set(kColumnMP); break;
    case EEAssistMove: set(kColumnMove); break;
    default: break;
  }
  return values;
}

// The tints mark the better side green: 12 worn against 15 picked gives red, then green. Equal
// values, or an empty one against 0, stay white.
ColumnTints CompareColumn(std::optional<int> now, std::optional<int> picked) {
  int a = now.value_or(0);
  int b = picked.value_or(0);
  if (a > b) return {ColumnTint::Green, ColumnTint::Red};
  if (a < b) return {ColumnTint::Red, ColumnTint::Green};
  return {};
}

// The result is not clamped: 150 of 100 gives 1.5.
float ExperienceFill(int exp, int maxExp) {
  if (maxExp <= 0) return 0;
  return static_cast<float>(exp) / static_cast<float>(maxExp);
}

// Level 1 gives the base ability, and each further level adds grow: base 20 with grow 3 at level 5
// gives 20 + 3 * 4 = 32.
int DetailAbility(const EquipmentData& item, int level) {
  // The level comes with the caller's record: saturate rather than overflow.
  return StatRules::Saturate(item.valueAbility +
                             static_cast<long long>(item.grow) * (static_cast<long long>(level) - 1));
}

std::vector<int> TroopTypesFor(const std::vector<TeamData>& teams, kItemType slot, int kind) {
  std::vector<int> types;
  for (const TeamData& team : teams) {
    // For a slot other than weapon or armour this is false for every team, so the list comes back
    // empty.
    bool accepts = slot == kTypeWeapon ? team.CanWeapon(kind) : slot == kTypeArmor && team.CanArmor(kind);
    if (accepts && std::find(types.begin(), types.end(), team.type) == types.end()) types.push_back(team.type);
  }
  return types;
}

std::string JoinNames(const std::vector<std::string>& names) {
  // A name a code table lacks comes as "": it takes no place, so no "、、" shows.
  std::string joined;
  // The separator depends on what is already joined, not on the index, so "A", "", "B" gives
  // "A、B".
  for (const std::string& name : names) {
    if (name.empty()) continue;
    if (!joined.empty()) joined += "、";
    joined += name;
  }
  return joined;
}
