/*
 * Turns unit, strategy and equipment records into what the information views show: icon paths,
 * text lines, bar shares, stat colours and the order of the unit list. The functions keep no state
 * between calls. Status display takes two steps: StatusLookOf collects text numbers and colours
 * from a CharState, and StatusLine turns those numbers into one line.
 */
#include "screens/battle/InfoRules.h"

#include <algorithm>

#include "battle/BattleEnums.h"
#include "battle/Unit.h"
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

std::string ItemIconPath(const EquipmentData& item) { return "Image/Others/Item/Item" + std::to_string(item.numIcon); }

int DetailExperience(const EquipmentUnit& item) { return item.IsMaxLevel() ? 999 : item.exp; }

std::string EquipDescription(const EquipmentUnit& item, int slot, const std::string& effectName) {
  if (slot == kTypeAssist) return effectName;
  int label = 8;
  // Armour keeps label 8 from above. A weapon slot whose item has no equipment record takes 7,
  // since the null check comes before the fan and double sword tests.
  if (slot == kTypeWeapon) label = item.equipment && (item.equipment->IsFan() || item.equipment->IsDSword()) ? 6 : 7;
  return UITools::GetText(label) + std::to_string(item.ValueAbility()) + " " + effectName;
}

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};
}  // namespace

StatusLook StatusLookOf(const CharState& state) {
  StatusLook look;
  // Every stat starts white, so one that no effect touches still has a defined colour.
  look.colours.fill(kWhite);
  // Adds the text and colour of one single-stat buff; a value of 0 leaves both as they were.
  auto buff = [&look](int value, int raisedText, int loweredText, InfoStat stat) {
    if (value > 0) {
      look.texts.push_back(raisedText);
      look.colours[stat] = kGreen;
    } else if (value < 0) {
      look.texts.push_back(loweredText);
      look.colours[stat] = kRed;
    }
  };
  if (state.chaos > 0) look.texts.push_back(18);
  if (state.poison > 0) look.texts.push_back(19);
  if (state.silent > 0) look.texts.push_back(20);
  if (state.stop > 0) {
    look.texts.push_back(21);
    look.colours[kStatMove] = kGrey;
  }
  // The all-stats buff leaves move alone.
  if (state.buffAll != 0) {
    look.texts.push_back(state.buffAll > 0 ? 22 : 23);
    // Move is missing from this list, so the grey set by a stop survives an all-stats buff.
    for (InfoStat stat : {kStatAttack, kStatWillpower, kStatMorale, kStatDefend, kStatErupt})
      look.colours[stat] = state.buffAll > 0 ? kGreen : kRed;
  }
  // The single-stat buffs run last and so win over the colours set above. With buffAll 1 and
  // buffAttack -1 the texts are 22 and 25, attack ends red and the other four stats green. A move
  // buff likewise replaces the grey of a stop.
  buff(state.buffAttack, 24, 25, kStatAttack);
  buff(state.buffWillpower, 26, 27, kStatWillpower);
  buff(state.buffDefend, 28, 29, kStatDefend);
  buff(state.buffErupt, 30, 31, kStatErupt);
  buff(state.buffMorale, 32, 33, kStatMorale);
  buff(state.buffMove, 34, 35, kStatMove);
  return look;
}

std::string StatusLine(const std::vector<int>& texts) {
  if (texts.empty()) return UITools::GetText(17);
  std::string line;
  for (int text : texts) {
    if (!line.empty()) line += ",";
    line += UITools::GetText(text);
  }
  return line;
}

std::vector<Unit*> InfoUnitOrder(const std::vector<Unit*>& player, const std::vector<Unit*>& friends,
                                 const std::vector<Unit*>& enemies, bool isEnemy) {
  std::vector<Unit*> list;
  if (isEnemy) {
    list = enemies;
  } else {
    list = player;
    list.insert(list.end(), friends.begin(), friends.end());
  }
  // A null unit or one without info counts as number 0, which keeps the comparison below free of
  // null reads.
  auto number = [](const Unit* unit) { return unit && unit->info ? unit->info->hero.num : 0; };
  std::stable_sort(list.begin(), list.end(), [&](const Unit* a, const Unit* b) {
    const bool aOwn = a && a->owner == OwnerPlayer, bOwn = b && b->owner == OwnerPlayer;
    // Ownership is compared before the number, so a player unit numbered 90 still comes ahead of a
    // friendly one numbered 3. Among enemies neither side is the player's, and the number alone
    // decides.
    if (aOwn != bOwn) return aOwn;
    return number(a) < number(b);
  });
  return list;
}
