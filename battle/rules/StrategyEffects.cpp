// A strategy's effect on each unit it reaches, its records, the untargeted casts, the Dragon's extra
// hits and the command's refusals.
#include "battle/rules/StrategyEffects.h"

#include <algorithm>
#include <iterator>

#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/TeamData.h"

namespace StrategyEffects {

namespace {

// The Turtle's possible effects, by the drawn index.
constexpr int kTurtleEffects[] = {MEStateChoas, MEStatePoison, MEStateStop, MEStateSilent, MEBuffAll, MEUnBuffAll};
// Taken from the table itself, so the bound of the Turtle's draw follows any added or removed
// entry; such a change also alters what a given draw yields.
constexpr int kTurtleEffectCount = static_cast<int>(std::size(kTurtleEffects));

// The state a buff or lowering strategy leaves, in effect-code order (move comes before all among
// the states).
constexpr int kBuffStates[] = {CharStateChangeBuffAttack, CharStateChangeBuffDefend, CharStateChangeBuffErupt,
                               CharStateChangeBuffMorale, CharStateChangeBuffMove,   CharStateChangeBuffAll};
// Both state tables are indexed by the effect code minus the first code of its family, so their
// order and length must match the codes from MEUnBuffDamage to MEUnBuffAll, as kBuffStates must
// match its own.
constexpr int kUnBuffStates[] = {CharStateChangeUnBuffAttack, CharStateChangeUnBuffDefend, CharStateChangeUnBuffErupt,
                                 CharStateChangeUnBuffMorale, CharStateChangeUnBuffMove,   CharStateChangeUnBuffAll};

// The numbers of effect code `code` worked out with the effective strategy.
void ApplyEffectCode(int code, const MagicData& magic, const StrategyUnit& caster, const StrategyUnit& target,
                     StrategyEffect& effect) {
  // A lambda, so the damage is worked out only in the cases that ask for it.
  auto damage = [&] { return StrategyRules::ComputerDamage(caster, target, magic); };
  switch (code) {
    case MEReduceHP: effect.targetHP = StrategyRules::ReduceHPChange(damage(), target.currentHP); break;
    case MEAddHP: effect.targetHP = StrategyRules::HealChange(caster, target, magic); break;
    case MEAddMP: effect.targetMP = StrategyRules::AddMPChange(target, magic); break;
    // Capped at the HP the target has left, so the caster never gains more than was there: damage
    // 80.6 against 50 HP gives -50 and +50, while 30.7 truncates to 30.
    case MEAbsorbHP: {
      const int taken = static_cast<int>(std::min(damage(), static_cast<float>(target.currentHP)));
      effect.targetHP = -taken;
      effect.casterHP = taken;
      break;
    }
    // The same damage figure is taken from MP instead; a target with 0 MP loses nothing and the
    // caster gains nothing.
    case MEAbsorbMP: {
      const int taken = static_cast<int>(std::min(damage(), static_cast<float>(target.currentMP)));
      effect.targetMP = -taken;
      effect.casterMP = taken;
      break;
    }
    // The caster pays twice in HP what the target gains in MP: valueC 20 costs 40 HP and gives 20
    // MP. If the caster cannot pay, both numbers stay 0.
    case METhinking:
      if (StrategyRules::CanPayThinking(caster, magic)) {
        effect.casterHP = -2 * magic.valueC;
        effect.targetMP = magic.valueC;
      }
      break;
    case MEStateChoas: effect.state = CharStateChangeChaos; break;
    // Poison and stop carry damage as well as a state, unlike chaos and silence. The damage is
    // only truncated here, without the cap of the absorb cases.
    case MEStatePoison:
      effect.targetHP = -static_cast<int>(damage());
      effect.state = CharStateChangePoison;
      break;
    case MEStateStop:
      effect.targetHP = -static_cast<int>(damage());
      effect.state = CharStateChangeStop;
      break;
    case MEStateSilent: effect.state = CharStateChangeSilent; break;
    case MENormalState: effect.state = CharStateChangeRecover; break;
    case MEReAction: effect.state = CharStateChangeReAction; break;
    default:
      // The offset from the first code picks the state: MEBuffDamage gives index 0, the attack
      // buff. The range test keeps every other code from indexing outside the table.
      if (code >= MEBuffDamage && code <= MEBuffAll) effect.state = kBuffStates[code - MEBuffDamage];
      if (code >= MEUnBuffDamage && code <= MEUnBuffAll) effect.state = kUnBuffStates[code - MEUnBuffDamage];
      break;  // the special and weather codes a random strategy may draw do nothing here
  }
}

// A miss has no flag of its own: the state field carries it, and both experience calculations read
// it from there.
bool IsMiss(const StrategyEffect& effect) { return effect.state == CharStateChangeMiss; }

bool HasKeyItem(const StrategyUnit& caster) { return HasItemEffect(caster.items, EEMysticalMagicEnable); }

void AppendIds(std::vector<int>& ids, const std::vector<UnitEntry>& list) {
  for (const UnitEntry& entry : list) ids.push_back(entry.id);
}

}  // namespace

std::vector<const MagicData*> RandomMagicRows(const DataCache& data) {
  std::vector<const MagicData*> rows;
  // Without a configured list the result is empty, and DrawRandomMagic then returns null without
  // using the generator.
  if (!data.randomMagics) return rows;
  for (int num : *data.randomMagics) rows.push_back(data.MagicWithNum(num));
  return rows;
}

// The position in the vector is the tile type, so each type must be pushed once, in ascending
// order, even when it is not allowed.
MagicTerrain MagicTerrainOf(const DataCache& data, int magicType) {
  MagicTerrain terrain;
  for (int tileType = 0; tileType < kTileTypeCount; ++tileType)
    terrain.allowedByTileType.push_back(data.IsEnableMagic(magicType, tileType));
  return terrain;
}

std::vector<const MagicData*> MagicsLearntAt(const TeamData& team, int lv, const std::vector<const MagicData*>& known,
                                             const DataCache& data) {
  std::vector<const MagicData*> learnt;
  // Looks in learnt as well as known, so a strategy listed twice in the class table is taught
  // once. The entries of known must not be null.
  auto isKnown = [&](int num) {
    auto sameNum = [num](const MagicData* magic) { return magic->num == num; };
    return std::any_of(known.begin(), known.end(), sameNum) || std::any_of(learnt.begin(), learnt.end(), sameNum);
  };
  for (const std::vector<int>& pair : team.learnMagicLevel) {
    // A pair holds the strategy number, then the level. The size test must come first because
    // pair[1] is read next. The level is inclusive: {12, 5} is learnt at lv 5 but not at lv 4.
    if (pair.size() < 2 || lv < pair[1] || isKnown(pair[0])) continue;
    if (const MagicData* magic = data.MagicWithNum(pair[0])) learnt.push_back(magic);
  }
  return learnt;
}

std::vector<const MagicData*> MagicsEnableByAI(const std::vector<const MagicData*>& known, int currentMP, int weather) {
  std::vector<const MagicData*> usable;
  for (const MagicData* magic : known)
    if (magic->aiType != 0 && magic->consume <= currentMP && StrategyRules::IsAffectedWithMagic(*magic, weather))
      usable.push_back(magic);
  return usable;
}

const MagicData* DrawRandomMagic(const std::vector<const MagicData*>& randomMagics, engine::Random& random) {
  if (randomMagics.empty()) return nullptr;
  const int index = random.Range(0, static_cast<int>(randomMagics.size()));
  return randomMagics[static_cast<size_t>(index)];
}

StrategyEffect EffectFromUnit(const MagicData& magic, const StrategyUnit& caster, const StrategyUnit& target,
                              const std::vector<const MagicData*>& randomMagics, engine::Random& random) {
  // Two rows are kept apart: magic is what was cast and decides the special handling, while
  // effective supplies the numbers and the miss roll. They differ only after a random strategy has
  // drawn a row.
  const MagicData* effective = &magic;
  int code = magic.numEffect;
  StrategyEffect effect;
  switch (magic.numEffect) {
    case MEBAGUA:
      // The drawn row's code is used as it is and does not pass through this switch again, so a
      // drawn special code ends in ApplyEffectCode's default branch.
      if (const MagicData* drawn = DrawRandomMagic(randomMagics, random)) {
        effective = drawn;
        effect.drawnMagic = drawn->num;
        code = drawn->numEffect;
      }
      break;
    case MEDragon:
    case MEZHUQUE:
    case MESandstorm: code = MEReduceHP; break;
    case METurtle: code = kTurtleEffects[random.Range(0, kTurtleEffectCount)]; break;
    // Heals and sets the recover state together; MEAddHP writes only targetHP, so the state set
    // here survives unless the cast misses.
    case METiger:
      code = MEAddHP;
      effect.state = CharStateChangeRecover;
      break;
    default: break;
  }
  // Must follow the draws above, both because it judges the effective strategy and because the
  // generator's sequence depends on the order. A miss replaces a state already set and leaves all
  // HP and MP changes at 0, but drawnMagic stays filled in.
  if (StrategyRules::IsMagicBlock(*effective, caster, target, random)) {
    effect.state = CharStateChangeMiss;
    return effect;
  }
  ApplyEffectCode(code, *effective, caster, target, effect);
  // Tests the cast strategy, not code, because by now code holds the drawn effect; poison or stop
  // would otherwise keep its damage.
  if (magic.numEffect == METurtle) {
    // The Turtle only casts states: no harm, so no experience for harm never done.
    effect.targetHP = 0;
    effect.targetMP = 0;
  }
  return effect;
}

UnitAction TargetRecord(const StrategyParty& caster, const StrategyParty& target, const StrategyEffect& effect) {
  UnitAction record;
  record.unit = target.unit;
  record.hpDelta = effect.targetHP;
  record.mpDelta = effect.targetMP;
  record.stateChange = {static_cast<CharStateChange>(effect.state)};
  if (target.info) record.armorExpDelta = target.info->ArmorExpFrom(caster.info, true, IsMiss(effect));
  record.subMagicNum = effect.drawnMagic;
  return record;
}

// Gains of 10, 30 and 20 fold to 30, and two losses of 40 to -40. With mixed signs the order
// counts: 30 then -5 ends at -5, but -5 then 30 ends at 30.
int FoldCasterChange(int running, int value) {
  if (value < 0) return std::min(running, value);
  return std::max(running, value);
}

int MagicCost(const MagicData& magic, const StrategyUnit& caster) {
  // The cast drops the fraction, so a cost of 15 becomes 7.
  if (HasItemEffect(caster.items, EEReduceMPConsume)) return static_cast<int>(0.5f * static_cast<float>(magic.consume));
  return magic.consume;
}

StrategyRecords MagicAttackRecords(const MagicData& magic, const StrategyParty& caster,
                                   const std::vector<StrategyParty>& targets,
                                   const std::vector<const MagicData*>& randomMagics, engine::Random& random) {
  StrategyRecords records;
  int exp = 0;
  int weaponExp = 0;
  int casterHP = 0;
  int casterMP = 0;
  for (const StrategyParty& target : targets) {
    // Every target is worked out against the same caster stats; what the caster gains or pays on
    // one unit does not change the effect on the next.
    const StrategyEffect effect = EffectFromUnit(magic, caster.stats, target.stats, randomMagics, random);
    records.targets.push_back(TargetRecord(caster, target, effect));
    if (caster.info) {
      exp = std::max(exp, caster.info->ExpAttackTo(target.info, true, effect.targetHP));
      weaponExp = std::max(weaponExp, caster.info->WeaponExpTo(target.info, true, IsMiss(effect)));
    }
    casterHP = FoldCasterChange(casterHP, effect.casterHP);
    casterMP = FoldCasterChange(casterMP, effect.casterMP);
  }
  UnitAction& record = records.caster;
  record.unit = caster.unit;
  // The record keeps a pointer to the caller's row, so magic must outlive the record.
  record.magic = &magic;
  record.hpDelta = casterHP;
  // The cost is charged once per cast, however many units were reached: a folded gain of 25 with a
  // cost of 10 records +15, and a cast with no targets still pays.
  record.mpDelta = casterMP - MagicCost(magic, caster.stats);
  record.expDelta = caster.owner == OwnerPlayer ? exp : 0;
  record.weaponExpDelta = weaponExp;
  return records;
}

UntargetedCast CastWithoutTarget(const MagicData& magic, int casterOwner, const BattleUnits& units,
                                 const BattleGrid& grid, const MagicTerrain& terrain) {
  UntargetedCast cast;
  switch (magic.numEffect) {
    case METurtle:
      AppendIds(cast.unitIds, units.enemyUnits);
      AppendIds(cast.unitIds, units.playerUnits);
      AppendIds(cast.unitIds, units.friendUnits);
      break;
    case METiger:
      for (const UnitEntry* entry : FriendUnitsForOwner(units, casterOwner)) cast.unitIds.push_back(entry->id);
      break;
    case MEWeatherRainstorm: cast.weather = WeatherTypeRainstorm; break;
    case MEWeatherSun: cast.weather = WeatherTypeSun; break;
    case MEWeatherCloud: cast.weather = WeatherTypeCloud; break;
    case MESandstorm:
      for (const UnitEntry* entry : EnemyUnitsForOwner(units, casterOwner)) {
        const int tile = TileIndexOfUnit(grid, *entry);
        // A negative index means the unit has no tile, so it must be ruled out before grid.tiles
        // is indexed.
        if (tile >= 0 && terrain.Allows(grid.tiles[static_cast<size_t>(tile)].tileType))
          cast.unitIds.push_back(entry->id);
      }
      break;
    default: break;
  }
  return cast;
}

UnitAction DragonHitRecord(const MagicData& magic, const StrategyParty& caster, const StrategyParty& target,
                           const std::vector<const MagicData*>& randomMagics, engine::Random& random) {
  return TargetRecord(caster, target, EffectFromUnit(magic, caster.stats, target.stats, randomMagics, random));
}

std::vector<DragonHit> DragonExtraHits(const MagicData& magic, const StrategyParty& caster,
                                       const std::vector<StrategyParty>& marked,
                                       const std::vector<const MagicData*>& randomMagics, engine::Random& random) {
  std::vector<DragonHit> hits;
  if (marked.empty()) return hits;
  for (int hit = 0; hit < kDragonExtraHits; ++hit) {
    // The position is drawn before the effect's own draws, and marked is never changed, so a unit
    // hit earlier meets the next hit with the same stats.
    const int index = random.Range(0, static_cast<int>(marked.size()));
    hits.push_back({index, DragonHitRecord(magic, caster, marked[static_cast<size_t>(index)], randomMagics, random)});
  }
  return hits;
}

std::optional<MagicRefusal> MagicCommandRefusal(const MagicData& magic, const StrategyUnit& caster, int weather) {
  // Checked before the MP, so a caster short of both is told about the HP; valueC 30 reports 60.
  if (magic.numEffect == METhinking && !StrategyRules::CanPayThinking(caster, magic))
    return MagicRefusal{181, 2 * magic.valueC};
  if (caster.currentMP < magic.consume) return MagicRefusal{180, magic.consume};
  const bool keyItem = HasKeyItem(caster);
  switch (magic.numEffect) {
    case MEDragon:
      if (!keyItem) return MagicRefusal{187, std::nullopt};
      if (StrategyRules::IsGoodWeather(weather)) return MagicRefusal{186, std::nullopt};
      break;
    // Returns directly once its own conditions hold, so the fire check below does not apply to it,
    // nor to MEZHUQUE; MEDragon and METiger go on to that check.
    case METurtle:
      if (!keyItem) return MagicRefusal{185, std::nullopt};
      if (weather != WeatherTypeCloud) return MagicRefusal{184, std::nullopt};
      return std::nullopt;
    case METiger:
      if (!keyItem) return MagicRefusal{188, std::nullopt};
      break;
    case MEZHUQUE:
      if (!keyItem) return MagicRefusal{183, std::nullopt};
      if (weather != WeatherTypeSun) return MagicRefusal{182, std::nullopt};
      return std::nullopt;
    default: break;
  }
  if (magic.type == MTFire && !StrategyRules::IsGoodWeather(weather)) return MagicRefusal{189, std::nullopt};
  return std::nullopt;
}

std::optional<MagicRefusal> MagicTargetTerrainRefusal(const MagicTerrain& terrain, int tileType) {
  // A tile type outside the terrain table is refused too, since Allows answers false for it.
  if (terrain.Allows(tileType)) return std::nullopt;
  return MagicRefusal{194, std::nullopt};
}

}  // namespace StrategyEffects
