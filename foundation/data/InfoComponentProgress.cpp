// General's record over a campaign: experience, levels, class changes, status counters and the
// script edit of one attribute.
#include <algorithm>

#include "engine/Engine.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/RecordCodes.h"
#include "foundation/data/StatRules.h"

// ---- Experience ----

int InfoComponent::ExpAttackTo(const InfoComponent* target, bool isMagic, int damageValue) const {
  // Without a target there is nobody to compare levels with, so the gain is 0.
  if (!target) return 0;
  // Damage arrives as a negative number: 30 HP with -30 sums to 0 and counts as a kill, while -29
  // leaves 1 and does not. The sum is 64-bit so that extreme values cannot overflow.
  bool isKill = static_cast<long long>(target->currentHP()) + damageValue <= 0;
  return StatRules::ExpAttack(level, target->level, isMagic, isKill, HasExpEffect(), DataCache::GetInstance().maxLevel);
}

// An empty slot, or an item without its table row, leaves the input at its defaults, and the rule
// is still asked. A target of equal level does not count as higher.
int InfoComponent::WeaponExpTo(const InfoComponent* target, bool isMagic, bool isBlock) const {
  StatRules::ItemExpInput input;
  if (weapon && weapon->equipment) input = {true, weapon->equipment->price, weapon->level, HasExpEffect()};
  bool targetHigher = target && target->level > level;
  return StatRules::WeaponExp(input, target != nullptr, targetHigher, IsOfficer(), isMagic, isBlock);
}

// The counterpart of WeaponExpTo for the side being hit. Here the rule gets neither the troop kind
// nor whether an attacker exists; a null attacker simply counts as not higher.
int InfoComponent::ArmorExpFrom(const InfoComponent* attacker, bool isMagic, bool isBlock) const {
  StatRules::ItemExpInput input;
  if (armor && armor->equipment) input = {true, armor->equipment->price, armor->level, HasExpEffect()};
  bool attackerHigher = attacker && attacker->level > level;
  return StatRules::ArmorExp(input, attackerHigher, isMagic, isBlock);
}

// ---- Levels ----

std::vector<const MagicData*> InfoComponent::PlayerLevelUpBy(int num) {
  // Counts reach here from scripts too: 64-bit arithmetic, so a huge count cannot wrap.
  currentExp = StatRules::Saturate(std::max(static_cast<long long>(currentExp) - 100LL * num, 0LL));
  // The price of 100 experience per level is already paid: 250 points and two levels leave 50.
  // With only 30 points the result is 0, not -170.
  return LevelUpBy(num);
}

// Turns a relative step into a target level, cut at the cap: with a cap of 50, level 48 plus 5
// becomes 50. The early return also keeps a general who already stands above the cap from being
// pulled down to it.
std::vector<const MagicData*> InfoComponent::LevelUpBy(int num) {
  int maxLevel = DataCache::GetInstance().maxLevel;
  if (level >= maxLevel) return {};
  return LevelUpToLevel(
      StatRules::Saturate(std::min(static_cast<long long>(level) + num, static_cast<long long>(maxLevel))));
}

// Sets the level outright, downward as well as upward. The cap is applied before anything else
// reads the level, so strategies are learned for the level finally held.
std::vector<const MagicData*> InfoComponent::LevelUpToLevel(int num) {
  const DataCache& data = DataCache::GetInstance();
  level = num;
  // Computer generals at hard and very hard may stand above the cap.
  if (num > data.maxLevel && (isPlayer || data.difficultLevel <= 0)) level = data.maxLevel;
  // Stays empty for a record without a unit, since learning is the unit's work; level and stats
  // change all the same.
  std::vector<const MagicData*> learned;
  if (RecordUnit* u = unit.Get()) learned = u->LearnNewMagicWithLv(Team().num, level);
  RefreshAbility();
  return learned;
}

// Adds one step of growth straight to the current stat instead of recomputing everything. Without
// a weapon or its table row nothing changes.
void InfoComponent::WeaponLevelUp() {
  if (!weapon || !weapon->equipment) return;
  weapon->LevelUp();
  const EquipmentData& row = *weapon->equipment;
  // Fans and dswords feed willpower, other weapons attack. The reference lets the single
  // saturating addition below serve both.
  int& stat = row.IsFan() || row.IsDSword() ? ability.willpower : ability.attack;
  stat = StatRules::Saturate(static_cast<long long>(stat) + row.grow);
}

// As for the weapon, but armour growth has one destination, defend.
void InfoComponent::ArmorLevelUp() {
  if (!armor || !armor->equipment) return;
  armor->LevelUp();
  ability.defend = StatRules::Saturate(static_cast<long long>(ability.defend) + armor->equipment->grow);
}

// ---- Troop class ----

bool InfoComponent::IsTeamLevelUpEnable() const {
  const DataCache& data = DataCache::GetInstance();
  const TeamData& t = Team();
  // Classes numbered beyond this limit cannot be promoted, whatever their level.
  if (t.num > data.endTeamID) return false;
  if (t.level == 1) return level >= data.teamLev1;
  if (t.level == 2) return level >= data.teamLev2;
  return false;
}

// The hero's own sprite list goes before the class's sprite. Class level 1 takes entry 0; with two
// entries, class level 3 takes entry 1. A class level of 0 is raised to entry 0, because -1 would
// wrap to a huge unsigned index.
int InfoComponent::SpriteForClass(const TeamData& next) const {
  const HeroData* row = DataCache::GetInstance().HeroWithNum(hero.num);
  if (!row || row->numSAnim.empty()) return next.numSAnim;
  // A list shorter than the class level gives its last sprite.
  size_t index = static_cast<size_t>(std::max(next.level - 1, 0));
  return row->numSAnim[std::min(index, row->numSAnim.size() - 1)];
}

// Keeps a pointer to `next`, so it must be a table row that outlives the record, never a
// temporary. Stats, HP and MP are left to the callers, which refresh first and refill afterwards.
void InfoComponent::BecomeClass(const TeamData& next) {
  team = &next;
  hero.numTeam = next.num;
  hero.numSAnim = SpriteForClass(next);
}

int InfoComponent::TeamLevelUp() {
  // Read before BecomeClass overwrites it. When there is no further class, the same number is
  // returned and the record stays as it was.
  int oldSprite = hero.numSAnim;
  const TeamData* next = team ? team->TeamLevelUpData() : nullptr;
  if (!next) return oldSprite;
  BecomeClass(*next);
  RefreshAbility();
  // The refill follows the refresh so that it reads the maxima as they stand afterwards. HP goes
  // through the setter, which also handles the weak state and the bar; MP is a plain field.
  currentHP(maxHP);
  currentMP = maxMP;
  return oldSprite;
}

// Unlike the other two class changes, this one also replaces the unit's strategies. An unknown
// number changes nothing.
void InfoComponent::TeamChangeTo(int num) {
  const TeamData* next = DataCache::GetInstance().TeamWithNum(num);
  if (!next) return;
  BecomeClass(*next);
  if (RecordUnit* u = unit.Get()) {
    // Clearing comes first, otherwise strategies of the former class would remain beside the new
    // ones.
    u->ClearMagics();
    u->LearnNewMagicWithLv(num, level);
  }
  RefreshAbility();
  currentHP(maxHP);
  currentMP = maxMP;
}

// Moves within the current class type to the row with the given class level. The first match in
// table order wins, and without a match the record is untouched.
void InfoComponent::TeamLevelTo(int teamLevel) {
  const TeamData* next = nullptr;
  for (const TeamData& t : DataCache::GetInstance().teamList)
    if (t.type == Team().type && t.level == teamLevel) {
      next = &t;
      break;
    }
  if (!next) return;
  BecomeClass(*next);
  RefreshAbility();
  currentHP(maxHP);
  currentMP = maxMP;
}

// ---- Status ----

void InfoComponent::ChangeCharStateWith(int csc) {
  // Counters are set, not added to: a repeated buff starts again at 2, and a debuff replaces a
  // running buff with -2.
  CharState& s = charState;
  switch (csc) {
    // One code serves both kinds of general: officers get the attack counter, others the willpower
    // counter.
    case CharStateChangeBuffAttack: (IsOfficer() ? s.buffAttack : s.buffWillpower) = 2; break;
    case CharStateChangeBuffDefend: s.buffDefend = 2; break;
    case CharStateChangeBuffErupt: s.buffErupt = 2; break;
    case CharStateChangeBuffMorale: s.buffMorale = 2; break;
    case CharStateChangeBuffAll: s.buffAll = 2; break;
    case CharStateChangeBuffMove: s.buffMove = 2; break;
    case CharStateChangeUnBuffAttack: (IsOfficer() ? s.buffAttack : s.buffWillpower) = -2; break;
    case CharStateChangeUnBuffDefend: s.buffDefend = -2; break;
    case CharStateChangeUnBuffErupt: s.buffErupt = -2; break;
    case CharStateChangeUnBuffMorale: s.buffMorale = -2; break;
    case CharStateChangeUnBuffAll: s.buffAll = -2; break;
    case CharStateChangeUnBuffMove: s.buffMove = -2; break;
    // Clears these four conditions only; lowered stats keep their negative counters.
    case CharStateChangeRecover: s.stop = s.chaos = s.poison = s.silent = 0; break;
    case CharStateChangePoison: s.poison = 2; break;
    case CharStateChangeChaos: s.chaos = 2; break;
    case CharStateChangeStop: s.stop = 2; break;
    case CharStateChangeSilent: s.silent = 2; break;
    // Touches no counter; it acts on the unit alone and does nothing outside a battle.
    case CharStateChangeReAction:
      if (RecordUnit* u = unit.Get()) u->TurnBegin();
      break;
    default: break;  // Miss, None and unknown codes change nothing
  }
}

std::vector<int> InfoComponent::BuffCheckProcPerTurn() {
  auto result = StatRules::BuffCountdown(charState, hero.luck, engine::Engine::Get().random());
  return std::vector<int>(result.begin(), result.end());
}

// ---- Script edit ----

namespace {

// Changes an added part so that the total `stat` moves as the operation asks.
void EditAddition(int& addition, int stat, int symbol, int value) {
  // Plus and minus act on the added part directly. Other operations work on the total, and the
  // added part takes the difference: if 80 becomes 100, an addition of 10 becomes 30. A failed
  // computation there leaves it alone.
  int result = 0;
  if (symbol == kLogicalSymbolTypePlus)
    StatRules::TryCompute(addition, kLogicalSymbolTypePlus, value, addition);
  else if (symbol == kLogicalSymbolTypeMinus)
    StatRules::TryCompute(addition, kLogicalSymbolTypeMinus, value, addition);
  else if (StatRules::TryCompute(stat, symbol, value, result))
    addition = StatRules::Saturate(static_cast<long long>(addition) + result - stat);
}

}  // namespace

// The five battle stats and both maxima are edited through their added parts, while current HP and
// MP, level and hero features are changed themselves.
void InfoComponent::SetAttribute(int attribute, int symbol, int value) {
  int result = 0;
  switch (attribute) {
    case kAttributeTypeAttack: EditAddition(addAbility.attack, ability.attack, symbol, value); break;
    case kAttributeTypeDefend: EditAddition(addAbility.defend, ability.defend, symbol, value); break;
    case kAttributeTypeWillpower: EditAddition(addAbility.willpower, ability.willpower, symbol, value); break;
    case kAttributeTypeErupt: EditAddition(addAbility.erupt, ability.erupt, symbol, value); break;
    case kAttributeTypeMoral: EditAddition(addAbility.morale, ability.morale, symbol, value); break;
    case kAttributeTypeMaxHP: EditAddition(addMaxHp, maxHP, symbol, value); break;
    case kAttributeTypeMaxMP: EditAddition(addMaxMp, maxMP, symbol, value); break;
    case kAttributeTypeCurHP:
      // The floor is 0, and no upper limit is applied here. Using the setter keeps weak state and
      // HP bar in step.
      if (StatRules::TryCompute(currentHPV, symbol, value, result)) currentHP(std::max(result, 0));
      break;
    case kAttributeTypeCurMP:
      if (StatRules::TryCompute(currentMP, symbol, value, result)) currentMP = std::max(result, 0);
      break;
    case kAttributeTypeLv:
      // LevelUpBy wants a step, so the computed level becomes a difference: from 10 to 15 passes
      // 5. This way the cap holds for scripts too.
      if (StatRules::TryCompute(level, symbol, value, result))
        LevelUpBy(StatRules::Saturate(static_cast<long long>(result) - level));
      break;
    default: {
      // Stays null for an unknown attribute, which then edits nothing.
      int* feature = nullptr;
      switch (attribute) {
        case kAttributeTypeForce: feature = &hero.force; break;
        case kAttributeTypeCommand: feature = &hero.command; break;
        case kAttributeTypeIntelligence: feature = &hero.intelligence; break;
        case kAttributeTypeAgile: feature = &hero.agile; break;
        case kAttributeTypeLuck: feature = &hero.luck; break;
        case kAttributeTypeHeadNum: feature = &hero.numHead; break;
        default: break;
      }
      if (feature && StatRules::TryCompute(*feature, symbol, value, result)) *feature = result;
    }
  }
  RefreshAbility();
}
