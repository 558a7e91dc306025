// The builders that turn an action's records into queue steps. Until the animated steps exist each
// builder appends one instant step that applies its records when the queue reaches it; the
// battle-last step then ends the action's units and gives back its touch lock.
#include <functional>
#include <string>
#include <utility>

#include "battle/ActionQueue.h"
#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "battle/rules/ApplyUnitAction.h"
#include "battle/rules/AttackChain.h"
#include "battle/rules/LevelUpRules.h"
#include "battle/rules/StrategyEffects.h"
#include "battle/rules/UnitAction.h"
#include "engine/Engine.h"
#include "foundation/data/Bag.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/SundryUnit.h"

namespace {

using RecordPtr = std::shared_ptr<UnitAction>;
using Records = std::vector<RecordPtr>;

constexpr float kBattleLastWait = 0.1f;

void AppendInstant(ActionQueue& queue, const std::string& dspt, std::function<void()> action) {
  auto step = std::make_shared<ActionUnion>();
  step->dspt = dspt;
  step->action = std::move(action);
  queue.actions.push_back(std::move(step));
}

int MaxLevel() { return DataCache::GetInstance().maxLevel; }

// The numbers of a record as its display step takes them when it is built.
std::vector<UnitAction> Copies(const Records& records) {
  std::vector<UnitAction> copies;
  for (const RecordPtr& record : records)
    if (record && record->unit) copies.push_back(*record);
  return copies;
}

void MarkAffected(const Records& records) {
  for (const RecordPtr& record : records)
    if (record && record->unit) record->unit->isAffected = true;
}

// What the display step does: the record's changes on the general, then the unit's bar.
void Apply(const UnitAction& record) {
  Unit* unit = record.unit;
  if (!unit || !unit->info) return;
  ApplyUnitAction(record, *unit->info, MaxLevel());
  unit->SetHp(true);
}

void ArmorLevelUpNow(Unit& unit) {
  InfoComponent& info = *unit.info;
  if (info.armor && info.armor->exp >= 100 && !info.armor->IsMaxLevel()) info.ArmorLevelUp();
}

void WeaponLevelUpNow(Unit& unit) {
  InfoComponent& info = *unit.info;
  if (info.weapon && info.weapon->exp >= 100 && !info.weapon->IsMaxLevel()) info.WeaponLevelUp();
}

// A target's record, then its armour's level-up when the record brings one.
void ApplyToTarget(const UnitAction& record) {
  if (!record.unit || !record.unit->info) return;
  bool armorDue = LevelUpRules::IsArmorLevelUpDue(*record.unit->info, record.armorExpDelta);
  Apply(record);
  if (armorDue) ArmorLevelUpNow(*record.unit);
}

// The acting unit's record, then for a player unit its weapon's and its own level-ups when due.
void ApplyToActing(const UnitAction& record) {
  Unit* unit = record.unit;
  if (!unit || !unit->info) return;
  bool player = unit->owner == OwnerPlayer;
  bool weaponDue = player && LevelUpRules::IsWeaponLevelUpDue(*unit->info, record.weaponExpDelta);
  int levels = player ? LevelUpRules::UnitLevelUpsDue(*unit->info, record.expDelta, MaxLevel()) : 0;
  Apply(record);
  if (weaponDue) WeaponLevelUpNow(*unit);
  if (levels > 0) unit->info->PlayerLevelUpBy(levels);
}

AttackFighter FighterAtBuild(const Unit& unit) {
  engine::Vec2 coord = unit.MyTileCoord();
  return {
      AttackRules::CombatantFrom(*unit.info, static_cast<int>(coord.x), static_cast<int>(coord.y), unit.TerrainBonus()),
      unit.info.get()};
}

// The second strike's numbers, worked out now from the first strike's records; the stored records
// take them, as the later steps read them.
std::vector<UnitAction> SecondStrike(UnitAction& attacker, Records& targets) {
  AttackRecords first;
  first.attacker = attacker;
  std::vector<AttackFighter> fighters;
  for (const RecordPtr& record : targets) {
    first.targets.push_back(*record);
    fighters.push_back(FighterAtBuild(*record->unit));
  }
  AttackRecords second =
      AttackChain::SecondStrikeRecords(FighterAtBuild(*attacker.unit), fighters, first, engine::Engine::Get().random());
  attacker.isCrit = second.attacker.isCrit;
  attacker.expDelta = second.attacker.expDelta;
  std::vector<UnitAction> strikes;
  for (size_t i = 0; i < targets.size() && i < second.targets.size(); ++i) {
    UnitAction& stored = *targets[i];
    const UnitAction& again = second.targets[i];
    stored.hpDelta = again.hpDelta;
    stored.mpDelta = again.mpDelta;
    stored.isBlock = again.isBlock;
    strikes.push_back(stored);
  }
  return strikes;
}

}  // namespace

void ActionQueue::AddCommonAttackWithATL(std::shared_ptr<UnitAction> atkRecord,
                                         std::vector<std::shared_ptr<UnitAction>> defRecords) {
  if (!atkRecord || !atkRecord->unit) return;
  unitATKDic = atkRecord;
  unitDEFsDic = defRecords;
  MarkAffected(unitDEFsDic);
  std::vector<UnitAction> firstStrike = Copies(unitDEFsDic);
  std::vector<UnitAction> secondStrike;
  GameLayer* map = Unit::gameLayer();
  if (atkRecord->isParry && map && map->unitATK.Get() == atkRecord->unit)
    secondStrike = SecondStrike(*atkRecord, unitDEFsDic);
  bool playerAttack = atkRecord->unit->owner == OwnerPlayer;
  if (playerAttack) atkRecord->unit->isAffected = true;
  UnitAction attacker = *atkRecord;
  AppendInstant(*this, "AQ Common Attack", [firstStrike, secondStrike, attacker, playerAttack] {
    for (const UnitAction& record : firstStrike) ApplyToTarget(record);
    for (const UnitAction& record : secondStrike) ApplyToTarget(record);
    if (playerAttack) ApplyToActing(attacker);
  });
}

void ActionQueue::AddMagicAttackWithATL(std::shared_ptr<UnitAction> atkRecord,
                                        std::vector<std::shared_ptr<UnitAction>> defRecords) {
  if (!atkRecord || !atkRecord->unit) return;
  unitATKDic = atkRecord;
  unitDEFsDic = defRecords;
  const MagicData* magic = atkRecord->magic;
  if (magic && magic->numEffect == METurtle) {
    // The Turtle's states take hold while the cast is built; its targets get no display of their own.
    for (const RecordPtr& record : unitDEFsDic)
      if (record && record->unit)
        for (CharStateChange change : record->stateChange) record->unit->info->ChangeCharStateWith(change);
  } else {
    MarkAffected(unitDEFsDic);
    std::vector<UnitAction> targets = Copies(unitDEFsDic);
    AppendInstant(*this, "AQ Magic Effect", [targets] {
      for (const UnitAction& record : targets) ApplyToTarget(record);
    });
  }

  Unit& caster = *atkRecord->unit;
  GameLayer* map = Unit::gameLayer();
  if (magic && magic->numEffect == MEDragon && map && !map->markedUnits.empty()) {
    UnitList marked = map->markedUnits;
    for (int hit = 0; hit < StrategyEffects::kDragonExtraHits; ++hit) {
      int drawn = engine::Engine::Get().random().Range(0, static_cast<int>(marked.size()));
      Unit* unit = marked[static_cast<size_t>(drawn)];
      unit->AddDragonEffectMagicAttack(*magic, caster, *unit);
    }
  }

  caster.isAffected = true;
  UnitAction casterRecord = *atkRecord;
  AppendInstant(*this, "AQ State Display", [casterRecord] { ApplyToActing(casterRecord); });
}

void ActionQueue::AddDragonEffectProcess(const MagicData&, std::shared_ptr<UnitAction> record) {
  if (!record || !record->unit) return;
  record->unit->isAffected = true;
  UnitAction hit = *record;
  AppendInstant(*this, "AQ Dragon Effect", [hit] { ApplyToTarget(hit); });
}

void ActionQueue::AddSundryFrom(Unit&, std::shared_ptr<UnitAction> record, const EquipmentData&, bool isTeamLvUp,
                                bool isLevelUp) {
  if (!record || !record->unit) return;
  unitDEF = record;
  unitATKDic = nullptr;
  record->unit->isAffected = true;
  UnitAction received = *record;
  AppendInstant(*this, "AQ Sundry", [received, isTeamLvUp, isLevelUp] {
    Apply(received);
    InfoComponent& info = *received.unit->info;
    if (isTeamLvUp) info.TeamLevelUp();
    if (isLevelUp) info.PlayerLevelUpBy(1);
  });
}

void ActionQueue::AddBattleLastAnimWithUnits(std::vector<Unit*> units, int checkIndex) {
  unitsLastProc = units;
  std::vector<engine::Ref<Unit>> listed(units.begin(), units.end());
  AppendInstant(*this, "AQ Battle Last Anim", [this, listed, checkIndex] {
    GameLayer* map = Unit::gameLayer();
    if (!map) return;
    if (Unit* acting = map->unitATK.Get()) {
      // The item is used up only now that its use has been shown.
      if (SundryUnit* stack = acting->subActionItem.sundry; stack && stack->sundry)
        Bag::GetInstance().UseSundry(stack->sundry->num);
      acting->ClearSubAction();
    }
    bool parked = false;
    for (const engine::Ref<Unit>& ending : listed) {
      Unit* unit = ending.Get();
      if (!unit || !unit->gameObject()->activeSelf()) continue;
      if (unit->info->currentHP() <= 0) {
        // A trigger drama of the unit's exit holds the queue; the script host resumes it.
        if (map->TestCondition(TestType::UnitExit, checkIndex)) {
          SetAqState(kAQStateWaitLastProc);
          parked = true;
          continue;
        }
        AppendInstant(*this, "AQ Unit Exit", [ending, checkIndex] {
          if (Unit* live = ending.Get()) live->ToEnd(checkIndex);
        });
      } else {
        AppendInstant(*this, "AddUnitEndTurnWithUnit", [ending, checkIndex] {
          if (Unit* live = ending.Get()) live->ToEnd(checkIndex);
        });
      }
    }
    if (!parked) SetAqState(kAQStateExcute);
    if (checkIndex != 0) map->TestCondition(TestType::BattleLast, 0);
    AddFunction(
        [] {
          if (GameLayer* live = Unit::gameLayer()) live->FreeAllGameTouch();
        },
        "FreeAllGameTouch");
    AddWaitTime(kBattleLastWait);
  });
}
