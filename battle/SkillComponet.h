// The strategies one battle unit knows, learnt from its class table by level, and the strategy
// numbers of one unit against another as the commands and the computer player ask for them.
#pragma once
#include <array>
#include <vector>

#include "foundation/data/HeroInfoData.h"
#include "foundation/data/TableRecords.h"

class Unit;

class SkillComponet {
 public:
  explicit SkillComponet(Unit& unit) : unit(unit) {}

  const HeroInfoData* hero = nullptr;
  std::vector<const MagicData*> magicList;  // sorted by num
  Unit& unit;

  void SetData(const HeroInfoData& heroData, int lv);
  // Learns every strategy of class teamNum's table that lv reaches; returns the new ones in table
  // order.
  std::vector<const MagicData*> LearnNewMagicWithLv(int teamNum, int lv);
  // Known strategies the computer may use: scored kind, affordable, allowed by the weather.
  std::vector<const MagicData*> MagicsEnableByAI() const;

  static float MagicHitPercentWithMagic(const MagicData& magic, const Unit& unitATK, const Unit& unitDEF);
  // One miss roll from the gameplay generator.
  static bool IsMagicBlockWithMagic(const MagicData& magic, const Unit& unitATK, const Unit& unitDEF);
  static float ComputerDamageWithUnitA(const Unit& unitATK, const Unit& unitDEF, const MagicData& magic);
  // Called on the target's component with the caster: [target HP, target MP, caster HP, caster MP,
  // state change, drawn strategy or -1].
  std::array<int, 6> EffectFromUnit(const Unit& caster, const MagicData& magic) const;
};
