// Weapon-kind tests of an item record and the effect of a consumable.
#include "foundation/data/EquipmentData.h"

#include <algorithm>
#include <limits>

#include "foundation/data/CodeTables.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/StatRules.h"

bool EquipmentData::IsFan() const { return type == WTFan || type == WTSPFan; }

bool EquipmentData::IsDSword() const { return type == WTDSword || type == WTSPDSword; }

namespace {

// What is missing up to the maximum; never negative, even when the current value stands above
// it. Worked out wide, so values from a damaged save cannot overflow.
int Missing(int current, int maximum) {
  long long missing = static_cast<long long>(maximum) - current;
  return static_cast<int>(std::clamp<long long>(missing, 0, std::numeric_limits<int>::max()));
}

int Gain(int value, int current, int maximum) { return std::max(0, std::min(value, Missing(current, maximum))); }

// Clears one ailment counter; true when it was running.
bool Cure(int& counter) {
  bool wasSet = counter > 0;
  counter = 0;
  return wasSet;
}

}  // namespace

EffectAction EquipmentData::EffectForUnit(InfoComponent& info, const EquipmentData* sundries) const {
  int effect = sundries ? sundries->numEffect : numEffect;
  int value = sundries ? sundries->valueEffect : valueEffect;
  EffectAction action;
  // A fruit on a stat that a damaged save or a script left at the int limit stops there.
  auto raise = [&info](int& stat, int by) {
    stat = StatRules::Saturate(static_cast<long long>(stat) + by);
    info.RefreshAbility();
  };
  switch (effect) {
    case SEAddHP: action.hpDelta = Gain(value, info.currentHP(), info.maxHP); break;
    case SEAddMP: action.mpDelta = Gain(value, info.currentMP, info.maxMP); break;
    case SECureChaos: action.isCureState = Cure(info.charState.chaos); break;
    case SECurePoison: action.isCureState = Cure(info.charState.poison); break;
    case SECureStop: action.isCureState = Cure(info.charState.stop); break;
    case SECureSilent: action.isCureState = Cure(info.charState.silent); break;
    case SECureAllState:
      info.charState.stop = info.charState.chaos = info.charState.poison = info.charState.silent = 0;
      action.isCureState = true;
      break;
    case SEAddForce: raise(info.hero.force, value); break;
    case SEAddIntelligence: raise(info.hero.intelligence, value); break;
    case SEAddCommand: raise(info.hero.command, value); break;
    case SEAddAgile: raise(info.hero.agile, value); break;
    case SEAddLuck: raise(info.hero.luck, value); break;
    case SEAddLevel:
      action.isLevelUp = true;
      action.expDelta = 100;
      break;
    case SEAdvance:
      action.isTeamLvUp = true;
      action.hpDelta = Missing(info.currentHP(), info.maxHP);
      action.mpDelta = Missing(info.currentMP, info.maxMP);
      break;
    default: break;
  }
  return action;
}
