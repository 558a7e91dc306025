// A strategy's effect on each unit it reaches, its records, the untargeted casts, the Dragon's extra
// hits and the command's refusals.
#include "battle/rules/StrategyEffects.h"

#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"

namespace StrategyEffects {

std::vector<const MagicData*> RandomMagicRows(const DataCache&) { return {}; }

MagicTerrain MagicTerrainOf(const DataCache&, int) { return {}; }

const MagicData* DrawRandomMagic(const std::vector<const MagicData*>&, engine::Random&) { return nullptr; }

StrategyEffect EffectFromUnit(const MagicData&, const StrategyUnit&, const StrategyUnit&,
                              const std::vector<const MagicData*>&, engine::Random&) {
  return {};
}

UnitAction TargetRecord(const StrategyParty&, const StrategyParty&, const StrategyEffect&) { return {}; }

int FoldCasterChange(int running, int) { return running; }

int MagicCost(const MagicData& magic, const StrategyUnit&) { return magic.consume; }

StrategyRecords MagicAttackRecords(const MagicData&, const StrategyParty&, const std::vector<StrategyParty>&,
                                   const std::vector<const MagicData*>&, engine::Random&) {
  return {};
}

UntargetedCast CastWithoutTarget(const MagicData&, int, const BattleUnits&, const BattleGrid&, const MagicTerrain&) {
  return {};
}

UnitAction DragonHitRecord(const MagicData&, const StrategyParty&, const StrategyParty&,
                           const std::vector<const MagicData*>&, engine::Random&) {
  return {};
}

std::vector<DragonHit> DragonExtraHits(const MagicData&, const StrategyParty&, const std::vector<StrategyParty>&,
                                       const std::vector<const MagicData*>&, engine::Random&) {
  return {};
}

std::optional<MagicRefusal> MagicCommandRefusal(const MagicData&, const StrategyUnit&, int) { return std::nullopt; }

std::optional<MagicRefusal> MagicTargetTerrainRefusal(const MagicTerrain&, int) { return std::nullopt; }

}  // namespace StrategyEffects
