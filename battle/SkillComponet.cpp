// Known strategies of a battle unit and the strategy numbers between two units.
#include "battle/SkillComponet.h"

#include "battle/Unit.h"

void SkillComponet::SetData(const HeroInfoData& heroData, int) {
  hero = &heroData;
  magicList.clear();
}

std::vector<const MagicData*> SkillComponet::LearnNewMagicWithLv(int, int) { return {}; }

std::vector<const MagicData*> SkillComponet::MagicsEnableByAI() const { return {}; }

float SkillComponet::MagicHitPercentWithMagic(const MagicData&, const Unit&, const Unit&) { return 0.0f; }

bool SkillComponet::IsMagicBlockWithMagic(const MagicData&, const Unit&, const Unit&) { return true; }

float SkillComponet::ComputerDamageWithUnitA(const Unit&, const Unit&, const MagicData&) { return 1.0f; }

std::array<int, 6> SkillComponet::EffectFromUnit(const Unit&, const MagicData&) const { return {0, 0, 0, 0, 19, -1}; }
