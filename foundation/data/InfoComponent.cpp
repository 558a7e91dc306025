// General's record: construction, the saved roster record, the stat rule, HP and MP, equipment.
#include "foundation/data/InfoComponent.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/StatRules.h"

namespace {

// Keeps a general's record consistent: stats and maximum points are rebuilt from the hero copy,
// troop class, level, difficulty and worn items whenever RefreshAbility runs. The equip methods
// change a slot and then call it, so the new bonuses count at once. HP changes pass through
// StoreHP, which also informs an attached unit, while loading sets the fields directly. This empty
// class row stands in when the record has no troop class.
const TeamData kNoTeam{};

int ClampToInt(long long value) {
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Bonuses land on stats that scripts may have pushed to the ends of the int range.
void AddTo(int& stat, int bonus) { stat = ClampToInt(static_cast<long long>(stat) + bonus); }

}  // namespace

// The class must be looked up first, since the maximum points and the default items depend on it.
// The maximums set here are provisional: InitDefaultEquipment ends in RefreshAbility, which works
// them out again with level, difficulty and items.
InfoComponent::InfoComponent(const HeroData& row) : hero(row) {
  team = DataCache::GetInstance().TeamWithNum(hero.numTeam);
  maxHP = hero.hp + Team().hpDelta;
  maxMP = hero.mp + Team().mpDelta;
  currentHPV = maxHP;
  currentMP = maxMP;
  InitDefaultEquipment(0);
}

InfoComponent::InfoComponent(const engine::Json& json) {
  SaveReader(json).Read(*this);
  TakeSaved();
}

// Needs the hero number and class number already read. Points are filled to the maximum by writing
// the fields directly, so no unit is told and the weak flag stays as it was.
void InfoComponent::TakeSaved() {
  hero.TakeTableTexts();
  team = DataCache::GetInstance().TeamWithNum(hero.numTeam);
  currentHPV = maxHP;
  currentMP = maxMP;
}

// The strict way in: returns null, after logging why, when the reader finds faults or when the
// hero or troop class is not in the tables. The JSON constructor makes none of these checks.
std::shared_ptr<InfoComponent> InfoComponent::ReadRecord(const engine::Json& json, const std::string& where) {
  std::shared_ptr<InfoComponent> info(new InfoComponent());
  SaveReader reader(json, where);
  if (!reader.Read(*info)) {
    for (const std::string& fault : reader.Faults()) engine::Log::Error(fault);
    return nullptr;
  }
  DataCache& data = DataCache::GetInstance();
  int heroNum = info->hero.num;
  if (!data.HeroWithNum(heroNum)) {
    engine::Log::Error(where + " of unknown hero " + std::to_string(heroNum));
    return nullptr;
  }
  int teamNum = info->hero.numTeam;
  // Without this test the record would carry a null class and quietly compute with the empty one
  // from Team().
  if (!data.TeamWithNum(teamNum)) {
    engine::Log::Error(where + " of hero " + std::to_string(heroNum) + " with unknown troop class " +
                       std::to_string(teamNum));
    return nullptr;
  }
  info->TakeSaved();
  return info;
}

engine::Json InfoComponent::DictionaryValue() const { return SaveWriter::Write(*this); }

void InfoComponent::InitData() {
  charState.Init();
  currentHP(maxHP);
  currentMP = maxMP;
}

const TeamData& InfoComponent::Team() const { return team ? *team : kNoTeam; }

// ---- Stats ----

void InfoComponent::RefreshAbility() {
  // The stats are assigned afresh from base values, not adjusted, so repeated calls do not stack
  // item bonuses. The order below matters: base, difficulty, equipment, then trimming the current
  // points.
  const TeamData& t = Team();
  ability.attack = StatRules::LevelledStat(t.attack, hero.force, level, addAbility.attack);
  ability.defend = StatRules::LevelledStat(t.defend, hero.command, level, addAbility.defend);
  ability.willpower = StatRules::LevelledStat(t.willpower, hero.intelligence, level, addAbility.willpower);
  ability.erupt = StatRules::LevelledStat(t.erupt, hero.agile, level, addAbility.erupt);
  ability.morale = StatRules::LevelledStat(t.morale, hero.luck, level, addAbility.morale);
  ability.move = t.move + addAbility.move;

  // The class bonus grows with this factor. If it is 3, a hero with 100 HP, 10 extra and a class
  // delta of 5 gets 100 + 10 + 15 = 125.
  long long k = StatRules::MaxPointsFactor(level, t.level);
  maxHP = ClampToInt(static_cast<long long>(hero.hp) + addMaxHp + t.hpDelta * k);
  maxMP = ClampToInt(static_cast<long long>(hero.mp) + addMaxMp + t.mpDelta * k);

  // Scaling comes before the equipment, so item bonuses are added at face value whatever the
  // difficulty. Move is left out of the list and is not scaled.
  int difficulty = DataCache::GetInstance().difficultLevel;
  for (int* value :
       {&ability.attack, &ability.defend, &ability.willpower, &ability.erupt, &ability.morale, &maxHP, &maxMP})
    *value = StatRules::DifficultyScaled(*value, isPlayer, difficulty);

  EquipmentAbility();

  // Waits until the maximums are final, since items can raise them. Current points are only ever
  // lowered here, so a higher maximum does not heal.
  if (currentHPV > maxHP) currentHP(maxHP);
  if (currentMP > maxMP) currentMP = maxMP;
}

int InfoComponent::TeamAbilityLevelWithHeroFeature(int heroFeature, int teamLevel) {
  return StatRules::StatGrowth(teamLevel, heroFeature);
}

// Adds the worn items on top of stats that RefreshAbility has just reset; called on its own it
// would add them a second time. Both the slot and its row are tested, because a bad saved record
// leaves an item without a row.
void InfoComponent::EquipmentAbility() {
  if (weapon && weapon->equipment) {
    const EquipmentData& row = *weapon->equipment;
    // Fans and the DSword kinds strengthen willpower; other weapons strengthen attack.
    AddTo(row.IsFan() || row.IsDSword() ? ability.willpower : ability.attack, weapon->ValueAbility());
    AssistProcessEquipmentEffectWithEffect(row.numEffect, row.valueEffect, true);
  }
  if (armor && armor->equipment) {
    AddTo(ability.defend, armor->ValueAbility());
    AssistProcessEquipmentEffectWithEffect(armor->equipment->numEffect, armor->equipment->valueEffect, true);
  }
  if (assist && assist->equipment)
    AssistProcessEquipmentEffectWithEffect(assist->equipment->numEffect, assist->equipment->valueEffect, true);
}

void InfoComponent::AssistProcessEquipmentEffectWithEffect(int numEffect, int valueEffect, bool isEquip) {
  // Removing an effect applies the opposite sign, so 5 becomes -5. The negation is done wide
  // because the lowest int has no positive counterpart.
  int delta = isEquip ? valueEffect : ClampToInt(-static_cast<long long>(valueEffect));
  switch (numEffect) {
    case EEAssistAttack: AddTo(ability.attack, delta); break;
    case EEAssistWillpower: AddTo(ability.willpower, delta); break;
    case EEAssistDefend: AddTo(ability.defend, delta); break;
    case EEAssistErupt: AddTo(ability.erupt, delta); break;
    case EEAssistMorale: AddTo(ability.morale, delta); break;
    case EEAssistHP: AddTo(maxHP, delta); break;
    case EEAssistMP: AddTo(maxMP, delta); break;
    case EEAssistMove: AddTo(ability.move, delta); break;
    default: break;  // the other effects act where the rules ask for them
  }
}

int InfoComponent::AbilityCurAttack() const {
  return StatRules::BuffedStat(ability.attack, charState.buffAttack, charState.buffAll);
}
int InfoComponent::AbilityCurDefend() const {
  return StatRules::BuffedStat(ability.defend, charState.buffDefend, charState.buffAll);
}
int InfoComponent::AbilityCurWillpower() const {
  return StatRules::BuffedStat(ability.willpower, charState.buffWillpower, charState.buffAll);
}
int InfoComponent::AbilityCurErupt() const {
  return StatRules::BuffedStat(ability.erupt, charState.buffErupt, charState.buffAll);
}
int InfoComponent::AbilityCurMorale() const {
  return StatRules::BuffedStat(ability.morale, charState.buffMorale, charState.buffAll);
}
int InfoComponent::AbilityCurMove() const { return StatRules::BuffedMove(ability.move, charState.buffMove); }

// An item with the range effect in any slot overrides the class's own range.
int InfoComponent::AttackRange() const {
  if (!HasEquipmentWithEffect(EEAssistAttackLength).empty()) return MarkTypeCommon2;
  return Team().numAttackRange;
}

// Looks at worn items only, not the bag, and lists matches in the order weapon, armour, assist. An
// empty result means nobody wears the effect.
std::vector<EquipmentUnitPtr> InfoComponent::HasEquipmentWithEffect(int eec) const {
  std::vector<EquipmentUnitPtr> found;
  for (const EquipmentUnitPtr* slot : {&weapon, &armor, &assist})
    if (*slot && (*slot)->equipment && (*slot)->equipment->numEffect == eec) found.push_back(*slot);
  return found;
}

bool InfoComponent::IsOfficer() const {
  switch (Team().type) {
    case TCMage:
    case TCPriest:
    case TCWarlock:
    case TCWindMage:
    case TCDudu:
    case TCWizard:
    case TCImmortal: return false;
    default: return true;
  }
}

int InfoComponent::ValueComputeWithValue1(int value1, int symbol, int value2) {
  return StatRules::ValueCompute(value1, symbol, value2);
}

// ---- HP and MP ----

void InfoComponent::StoreHP(int value, bool animated) {
  // The value is stored before the unit is called, since SetHp receives only the animation flag
  // and not the new HP.
  currentHPV = value;
  // Weak means strictly below a fifth: 19 of 100 sets the flag, 20 of 100 does not. The first test
  // avoids dividing by a zero maximum.
  if (maxHP > 0 && static_cast<float>(value) / static_cast<float>(maxHP) < 0.2f) charState.isWeak = true;
  if (RecordUnit* u = unit.Get()) u->SetHp(animated);
}

void InfoComponent::currentHP(int value) { StoreHP(value, true); }

void InfoComponent::SetCurrentHP(int value) { StoreHP(value, false); }

void InfoComponent::AddCurrentHP(int hpDelta, bool noDead) {
  // The record's own maximum, so a record without a unit works too.
  long long v = static_cast<long long>(currentHPV) + hpDelta;
  // Losses stop at 0, or at 1 with noDead: 30 HP less 50 gives 0 or 1. A delta of zero also comes
  // this way and so is not held to the maximum.
  if (hpDelta <= 0) {
    if (noDead && v <= 0) v = 1;
    SetCurrentHP(ClampToInt(std::max<long long>(v, 0)));
  } else {
    // Healing stops at the maximum: 90 plus 25 with a maximum of 100 gives 100.
    SetCurrentHP(ClampToInt(std::min<long long>(v, maxHP)));
  }
}

void InfoComponent::AddCurrentMP(int mpDelta) {
  long long v = static_cast<long long>(currentMP) + mpDelta;
  currentMP = ClampToInt(mpDelta <= 0 ? std::max<long long>(v, 0) : std::min<long long>(v, maxMP));
}

// ---- Equipment ----

void InfoComponent::EquipWeapon(EquipmentUnitPtr wu) {
  weapon = std::move(wu);
  RefreshAbility();
}

void InfoComponent::EquipArmor(EquipmentUnitPtr au) {
  armor = std::move(au);
  RefreshAbility();
}

void InfoComponent::EquipAssist(EquipmentUnitPtr au) {
  assist = std::move(au);
  RefreshAbility();
}

namespace {

// Returns the old item to the bag, takes the new one out, then fills the slot. A null next just
// empties the slot. The list and the add method must belong to the same kind of item, or the piece
// would be sought in the wrong list.
void SwapWithBag(EquipmentUnitPtr& slot, EquipmentUnitPtr next, std::vector<EquipmentUnitPtr>& bagList,
                 void (Bag::*addToBag)(EquipmentUnitPtr)) {
  Bag& bag = Bag::GetInstance();
  if (slot) (bag.*addToBag)(slot);
  if (next) {
    // Matches the very same object, not an equal item, so another copy of the same table row stays
    // in the bag. The shared pointer in next keeps the item alive once it is erased.
    auto it = std::find(bagList.begin(), bagList.end(), next);
    if (it != bagList.end()) bagList.erase(it);
  }
  slot = std::move(next);
}

}  // namespace

void InfoComponent::EquipWeaponWithBag(EquipmentUnitPtr wu) {
  SwapWithBag(weapon, std::move(wu), Bag::GetInstance().weaponUnits, &Bag::AddWeapon);
  RefreshAbility();
}

void InfoComponent::EquipArmorWithBag(EquipmentUnitPtr au) {
  SwapWithBag(armor, std::move(au), Bag::GetInstance().armorUnits, &Bag::AddArmor);
  RefreshAbility();
}

void InfoComponent::EquipAssistWithBag(EquipmentUnitPtr au) {
  SwapWithBag(assist, std::move(au), Bag::GetInstance().assistUnits, &Bag::AddAssist);
  RefreshAbility();
}

// Type 1 means weapon and anything else armour. A negative number in the hero row asks for a pick
// by troop class: the tier indexes the rows the class can use, in table order. Otherwise that
// exact row is taken, and null is returned when it does not exist.
EquipmentUnitPtr InfoComponent::DefaultItem(int type, int tier) const {
  DataCache& data = DataCache::GetInstance();
  const HeroData* row = data.HeroWithNum(hero.num);
  if (!row) return nullptr;
  int chosen = type == 1 ? row->weapon : row->armor;
  const NumberedTable<EquipmentData>& table = type == 1 ? data.weaponDic : data.armorDic;
  const EquipmentData* item = nullptr;
  if (chosen < 0) {
    std::vector<const EquipmentData*> candidates;
    for (const EquipmentData& e : table)
      if (type == 1 ? Team().CanWeapon(e.type) : Team().CanArmor(e.type)) candidates.push_back(&e);
    // Past the list the last candidate serves; no candidate leaves the slot empty.
    if (!candidates.empty()) item = candidates[std::min<size_t>(tier, candidates.size() - 1)];
  } else {
    item = table.Find(chosen);
  }
  if (!item) return nullptr;
  // Constructing the unit uses up an equipment number, so this happens only once a row is certain.
  auto eu = std::make_shared<EquipmentUnit>(item);
  // Heroes whose general value is 1 get shop items one level higher, still within the shop cap.
  eu->InitLevelWithUnitLevel(level, hero.general == 1);
  return eu;
}

void InfoComponent::InitDefaultEquipment(int type) {
  DataCache& data = DataCache::GetInstance();
  // With bounds 20 and 40, level 19 is tier 0, level 20 is tier 1 and level 40 is tier 2.
  int tier = level < data.eqLev1 ? 0 : (level < data.eqLev2 ? 1 : 2);
  if (type == 0 || type == 1) weapon = DefaultItem(1, tier);
  if (type == 0 || type == 2) armor = DefaultItem(2, tier);
  if (type == 0 || type == 3) {
    const HeroData* row = data.HeroWithNum(hero.num);
    // A negative number in the hero row, or one without a table row, empties the assist slot.
    // Assist items keep level 1, as no starting level is worked out for them.
    const EquipmentData* item = row && row->assist >= 0 ? data.AssistWithNum(row->assist) : nullptr;
    assist = item ? std::make_shared<EquipmentUnit>(item) : nullptr;
  }
  RefreshAbility();
}

void InfoComponent::RefreshBook() const {
  for (const EquipmentUnitPtr* slot : {&weapon, &armor, &assist})
    if (*slot) Bag::AddBookInfo(**slot);
}

std::vector<const MagicData*> InfoComponent::GetMagicDatas() const {
  DataCache& data = DataCache::GetInstance();
  std::vector<const MagicData*> magics;
  const TeamData* cls = data.TeamWithNum(hero.numTeam);
  if (!cls) return magics;
  for (const std::vector<int>& pair : cls->learnMagicLevel) {
    // Each entry holds a magic number and the level it is learnt at: {7, 12} is skipped at level
    // 11 and counts from 12. Entries that are too short are skipped before they are indexed.
    if (pair.size() < 2 || level < pair[1]) continue;
    if (const MagicData* magic = data.MagicWithNum(pair[0])) magics.push_back(magic);
  }
  // Sorted by number whatever order the class lists them in; entries with equal numbers keep their
  // listed order.
  std::stable_sort(magics.begin(), magics.end(),
                   [](const MagicData* a, const MagicData* b) { return a->num < b->num; });
  return magics;
}
