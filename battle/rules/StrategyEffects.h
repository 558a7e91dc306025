// What a strategy does once cast: its six numbers on each unit it reaches, the records handed to the
// action queue with the caster's folded changes and cost, the units and weather of a cast without a
// target, the Dragon's extra hits, and why a strategy command or a chosen target is refused.
// Plain functions over a general's stats, the tables and the gameplay generator.
#pragma once
#include <optional>
#include <vector>

#include "battle/rules/BattleGrid.h"
#include "battle/rules/BattleUnits.h"
#include "battle/rules/RangeRules.h"
#include "battle/rules/StrategyRules.h"
#include "battle/rules/UnitAction.h"
#include "battle/rules/WeatherRules.h"
#include "engine/Random.h"
#include "foundation/data/RecordCodes.h"
#include "foundation/data/TableRecords.h"

class DataCache;
class InfoComponent;
class Unit;
struct TeamData;

// The six numbers of a strategy on one target.
struct StrategyEffect {
  int targetHP = 0;  // HP change of the target
  int targetMP = 0;
  int casterHP = 0;  // HP change of the caster
  int casterMP = 0;
  int state = CharStateChangeNone;  // CharStateChange for the target; Miss when it missed
  int drawnMagic = -1;              // num of the strategy a random strategy drew, -1 otherwise
};

// One unit a strategy reaches, or its caster, as the records read it.
struct StrategyParty {
  Unit* unit = nullptr;                 // copied into its record; never read
  const InfoComponent* info = nullptr;  // the general's record, for the experience rules
  int owner = OwnerPlayer;
  StrategyUnit stats;  // in force on its tile
};

// The records of one cast: the caster's and one per unit reached, in order.
struct StrategyRecords {
  UnitAction caster;
  std::vector<UnitAction> targets;
};

// The units a strategy cast without a target reaches (BattleUnits ids, in order) and the weather it
// sets (WeatherTypeNone when unchanged).
struct UntargetedCast {
  std::vector<int> unitIds;
  int weather = WeatherTypeNone;
};

// One extra hit of the Dragon: the position drawn in the marked list and its record.
struct DragonHit {
  int markedIndex = 0;
  UnitAction record;
};

// A refused strategy command or target: the language text and its argument, if it has one.
struct MagicRefusal {
  int textId = 0;
  std::optional<int> argument;

  bool operator==(const MagicRefusal&) const = default;
};

namespace StrategyEffects {

constexpr int kDragonExtraHits = 5;

// The configured random strategies as rows, in list order; a number the table lacks gives null, so
// the draw still ranges over the whole list.
std::vector<const MagicData*> RandomMagicRows(const DataCache& data);
// The tile types on which a strategy type may be used, from the terrain table.
MagicTerrain MagicTerrainOf(const DataCache& data, int magicType);

// The strategies class `team` teaches up to level lv that `known` lacks, in the table's order; a
// number the strategy table lacks is skipped.
std::vector<const MagicData*> MagicsLearntAt(const TeamData& team, int lv, const std::vector<const MagicData*>& known,
                                             const DataCache& data);
// The known strategies, in order, the computer player may use: a scored kind (aiType not 0), a cost
// within the MP and allowed by the weather (no tile asked).
std::vector<const MagicData*> MagicsEnableByAI(const std::vector<const MagicData*>& known, int currentMP, int weather);

// The strategy a random strategy draws: Range(0, count) over the list; null, with no draw, for an
// empty list, and null for an absent row.
const MagicData* DrawRandomMagic(const std::vector<const MagicData*>& randomMagics, engine::Random& random);

// A strategy of caster on target. Draws in this order: the random strategy's pick (random strategy
// only), the Turtle's effect index 0..5 (Turtle only), then the miss roll (none for friendly
// strategies and the four special effects). A random strategy that draws nothing stays itself and
// does nothing. Thinking works only while the caster, who pays the HP, has more than it costs. The
// Turtle leaves only a state: its targets' HP and MP changes are 0.
StrategyEffect EffectFromUnit(const MagicData& magic, const StrategyUnit& caster, const StrategyUnit& target,
                              const std::vector<const MagicData*>& randomMagics, engine::Random& random);

// The record of one unit a strategy reached, with the effect's number for it: its changes and state,
// the armour experience it earns, no general or weapon experience.
UnitAction TargetRecord(const StrategyParty& caster, const StrategyParty& target, const StrategyEffect& effect);

// The caster's running HP or MP change over the units: a negative value replaces it when lower, a
// value of 0 or more when higher (the largest single gain or loss, never a sum).
int FoldCasterChange(int running, int value);
// MP paid: the cost, or half of it truncated with an item that lowers strategy costs.
int MagicCost(const MagicData& magic, const StrategyUnit& caster);

// The records of a strategy on the units, in order: each unit's effect (its draws in unit order) and
// record; the caster's record with the folded HP and MP changes, the cost taken from the MP, the
// largest weapon experience and, for a player caster only, the largest general experience (each at
// least 0).
StrategyRecords MagicAttackRecords(const MagicData& magic, const StrategyParty& caster,
                                   const std::vector<StrategyParty>& targets,
                                   const std::vector<const MagicData*>& randomMagics, engine::Random& random);

// The units and weather of a strategy cast without a target: the Turtle reaches every enemy, player
// and friend unit in that order; the Tiger the caster's camp; the Sandstorm the caster's foes standing
// where its element is allowed; the three weather strategies reach nobody and set their weather.
UntargetedCast CastWithoutTarget(const MagicData& magic, int casterOwner, const BattleUnits& units,
                                 const BattleGrid& grid, const MagicTerrain& terrain);

// One extra Dragon hit on target: its record, no experience for the caster.
UnitAction DragonHitRecord(const MagicData& magic, const StrategyParty& caster, const StrategyParty& target,
                           const std::vector<const MagicData*>& randomMagics, engine::Random& random);
// The Dragon's five extra hits: each draws a position in marked (Range(0, count)), then that hit's
// own effect draws; the same unit may be drawn again. Values are those at build time. None for an
// empty list.
std::vector<DragonHit> DragonExtraHits(const MagicData& magic, const StrategyParty& caster,
                                       const std::vector<StrategyParty>& marked,
                                       const std::vector<const MagicData*>& randomMagics, engine::Random& random);

// Why the caster may not start this strategy now, in this order: Thinking without HP to pay (181,
// twice the power), too little MP (180, the cost), the special strategies without the key item or out
// of their weather (Dragon 187/186, Turtle 185/184, Tiger 188, Zhuque 183/182), fire in bad weather
// (189). None when it may start. Both the player's command and the computer player use it.
std::optional<MagicRefusal> MagicCommandRefusal(const MagicData& magic, const StrategyUnit& caster, int weather);
// A chosen target whose tile does not allow the strategy's element (194); none otherwise.
std::optional<MagicRefusal> MagicTargetTerrainRefusal(const MagicTerrain& terrain, int tileType);

}  // namespace StrategyEffects
