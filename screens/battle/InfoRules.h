// What the unit information views show that needs a rule: strategy lines and icons.
#pragma once
#include <map>
#include <string>

#include "foundation/data/TableRecords.h"

// The strategy's icon sprite.
std::string MagicIconPath(const MagicData& magic);
// The MP cost line of a strategy (text 159 with its cost).
std::string MagicCostText(const MagicData& magic);
// The name of a strategy's effect from the effect code table; "" with a log line when the code is missing.
std::string MagicEffectName(const std::map<int, int>& effectCodes, const MagicData& magic);

#include "foundation/data/EquipmentUnit.h"
#include "screens/prepare/EquipRules.h"

// How full a bar stands: current / maximum, 0 when the maximum is 0 or less.
float BarFill(int current, int maximum);
// An equipment level: text 83 at the highest level, else text 4 with the level.
std::string EquipLevelText(const EquipmentUnit& item);
// An item's icon sprite, and the one an empty equipment slot shows.
std::string ItemIconPath(const EquipmentData& item);
inline constexpr const char* kNoItemIconPath = "Image/Others/Item/Itemwu";
// The experience a piece's detail card is opened with: 999 at the highest level.
int DetailExperience(const EquipmentUnit& item);
// The description of a worn piece in the equipment tab: the ability label (text 6 for a fan or a
// double sword, 7 for another weapon, 8 for armour) with the ability value, a blank and the effect
// name; an assist item shows its effect name alone.
std::string EquipDescription(const EquipmentUnit& item, int slot, const std::string& effectName);

#include <array>
#include <vector>

#include "engine/Math.h"
#include "foundation/data/CharState.h"

// The six stats of the stat views, in the order their texts are listed.
enum InfoStat : int { kStatAttack, kStatWillpower, kStatMorale, kStatDefend, kStatErupt, kStatMove, kStatCount };

// What a unit's status effects show: the text numbers of the effects that apply, in their fixed
// order, and the colour of each stat value (a later effect replacing an earlier one's colour).
struct StatusLook {
  std::vector<int> texts;
  std::array<engine::Color, kStatCount> colours;
};
StatusLook StatusLookOf(const CharState& state);
// The status line: the texts joined by ",", or text 17 when no effect applies.
std::string StatusLine(const std::vector<int>& texts);

class Unit;
// The unit view's list: enemies by general number; otherwise the player's units and then the
// friendly ones, each group by general number.
std::vector<Unit*> InfoUnitOrder(const std::vector<Unit*>& player, const std::vector<Unit*>& friends,
                                 const std::vector<Unit*>& enemies, bool isEnemy);
