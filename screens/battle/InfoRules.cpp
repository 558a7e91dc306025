#include "screens/battle/InfoRules.h"

#include "engine/Log.h"
#include "foundation/ui/UITools.h"

std::string MagicIconPath(const MagicData& magic) { return "Image/Others/Magic/Magic" + std::to_string(magic.numIcon); }

std::string MagicCostText(const MagicData& magic) { return UITools::GetText(159, {std::to_string(magic.consume)}); }

std::string MagicEffectName(const std::map<int, int>& effectCodes, const MagicData& magic) {
  auto found = effectCodes.find(magic.numEffect);
  if (found == effectCodes.end()) {
    engine::Log::Warning("the strategy effect codes lack " + std::to_string(magic.numEffect));
    return "";
  }
  return UITools::GetText(found->second);
}

float BarFill(int current, int maximum) {
  return maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f;
}

std::string EquipLevelText(const EquipmentUnit& item) {
  return item.IsMaxLevel() ? UITools::GetText(83) : UITools::GetText(4, {std::to_string(item.level)});
}

int DetailExperience(const EquipmentUnit& item) { return item.IsMaxLevel() ? 999 : item.exp; }

std::string EquipDescription(const EquipmentUnit& item, int slot, const std::string& effectName) {
  if (slot == kTypeAssist) return effectName;
  int label = 8;
  if (slot == kTypeWeapon) label = item.equipment && (item.equipment->IsFan() || item.equipment->IsDSword()) ? 6 : 7;
  return UITools::GetText(label) + std::to_string(item.ValueAbility()) + " " + effectName;
}
