// The single-step and small group builders of the battle action queue: each captures what its
// step needs when it is built and does the work when the queue reaches it.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "battle/ActionQueue.h"
#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "battle/rules/ApplyUnitAction.h"
#include "battle/rules/UnitAction.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"

namespace {

void AppendInstant(ActionQueue& queue, const std::string& dspt, std::function<void()> action) {
  auto step = std::make_shared<ActionUnion>();
  step->dspt = dspt;
  step->action = std::move(action);
  queue.actions.push_back(std::move(step));
}

int MaxLevel() { return DataCache::GetInstance().maxLevel; }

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

}  // namespace

void ActionQueue::AddBattleSwerveWithUnit(Unit&, Unit*, SDramaObjectDirectionTag) {
  AppendInstant(*this, "AQ Swerve", nullptr);
}
void ActionQueue::AddBattleAction(SDramaActionTag, Unit&) { AppendInstant(*this, "AQ BattleAction", nullptr); }
void ActionQueue::AddPlayMagicPreSound() { AppendInstant(*this, "AQ Center Camera", nullptr); }
void ActionQueue::AddMessage(const std::string& msg, kMessageBoxType) {
  AppendInstant(*this, "AQ Message 3 " + msg, nullptr);
}
void ActionQueue::AddMagicAnimCallWithMagic(const MagicData&, Unit&, Unit*) {
  AppendInstant(*this, "Play Magic Animation", nullptr);
}
void ActionQueue::AddMagicAnimMeffWithDEF(const MagicData&, std::shared_ptr<UnitAction>) {
  AppendInstant(*this, "Meff Anim", nullptr);
}
void ActionQueue::AddGiveSundryWithUnit(Unit&, const EquipmentData&) {
  AppendInstant(*this, "AQ Give Sundry", nullptr);
}
void ActionQueue::AddUsedSundryWithUnit(Unit&, const EquipmentData&) {
  AppendInstant(*this, "AQ Used Sundry", nullptr);
}
void ActionQueue::AddSelfUseSundryWithUnitDic(std::shared_ptr<UnitAction>, const EquipmentData&) {
  AppendInstant(*this, "AQ Self Use Sundry", nullptr);
}
void ActionQueue::AddSynchronizationActionWithNums(int nums) {
  auto step = std::make_shared<ActionUnion>();
  step->dspt = "AQ Synchronization";
  step->synchronizationNums = nums;
  actions.push_back(std::move(step));
}
void ActionQueue::AddExitUnitWithUnit(Unit& unit, bool, int checkIndex) {
  engine::Ref<Unit> leaving(&unit);
  AppendInstant(*this, "AQ Unit Exit", [leaving, checkIndex] {
    if (Unit* live = leaving.Get()) live->ToEnd(checkIndex);
  });
}
void ActionQueue::AddUnitEndTurnWithUnit(Unit& unit, int checkIndex) {
  engine::Ref<Unit> ending(&unit);
  AppendInstant(*this, "AddUnitEndTurnWithUnit", [ending, checkIndex] {
    if (Unit* live = ending.Get()) live->ToEnd(checkIndex);
  });
}
void ActionQueue::AddCenterCameraWithCoord(engine::Vec2 coord, bool isBlink) {
  AppendInstant(*this, "AQ Center Camera", [coord, isBlink] {
    if (GameLayer* map = Unit::gameLayer()) map->CenterAt(coord, isBlink);
  });
}
void ActionQueue::AddStateChangeWithUnit(Unit&, CharStateChange) { AppendInstant(*this, "AQ State Change", nullptr); }
void ActionQueue::AddAttackAnim() { AppendInstant(*this, "AQ AttackAction", nullptr); }
void ActionQueue::AddDefendAnim() {
  for (size_t i = 0; i < unitDEFsDic.size(); ++i) AppendInstant(*this, "AQ DefendAction", nullptr);
}
void ActionQueue::AddStandAnim() { AppendInstant(*this, "AQ Attacker StandAnim", nullptr); }
void ActionQueue::AddMagicAnimMeffWithMagic(const MagicData&) {}
void ActionQueue::AddMagicAnimSeffWithMagic(const MagicData&) {}
void ActionQueue::AddDragonAnimMeff(const MagicData&, std::shared_ptr<UnitAction>) {}
void ActionQueue::AddAutoEatBeanStateProcessWithUnitDic(std::shared_ptr<UnitAction>) {}

void ActionQueue::AddStateDisplayAnimWithUnitDic(std::shared_ptr<UnitAction> record, int) {
  if (!record || !record->unit) return;
  record->unit->isAffected = true;
  UnitAction shown = *record;
  // The numbers are taken now; the states when the step plays.
  AppendInstant(*this, "AQ State Display", [shown, record] {
    UnitAction applied = shown;
    applied.stateChange = record->stateChange;
    Apply(applied);
  });
}

void ActionQueue::AddStateProcPreTurnWithUnit(Unit& unit, bool isRecoverState, const std::vector<int>& buffResult) {
  // The countdown has already changed the counters; these steps only show the changes.
  bool anyChange = isRecoverState;
  bool centre = isRecoverState;
  for (size_t i = 0; i < buffResult.size(); ++i) {
    if (buffResult[i] == 0) continue;
    anyChange = true;
    if (i < 6) centre = true;
  }
  if (!anyChange) return;
  engine::Ref<Unit> shown(&unit);
  AppendInstant(*this, "AQ State Proc", [shown, centre] {
    Unit* live = shown.Get();
    GameLayer* map = Unit::gameLayer();
    if (live && map && centre) map->CenterAt(live->MyTileCoord(), true);
  });
}

void ActionQueue::AddArmorLevelUpWithUnitDic(std::shared_ptr<UnitAction> record) {
  if (!record || !record->unit) return;
  engine::Ref<Unit> unit(record->unit);
  AppendInstant(*this, "AQ Armor Lvup", [unit] {
    if (Unit* live = unit.Get()) ArmorLevelUpNow(*live);
  });
}

void ActionQueue::AddWeaponLevelUpWithUnitDic(std::shared_ptr<UnitAction> record) {
  if (!record || !record->unit) return;
  engine::Ref<Unit> unit(record->unit);
  AppendInstant(*this, "AQ Weapon Lvup", [unit] {
    if (Unit* live = unit.Get()) WeaponLevelUpNow(*live);
  });
}

void ActionQueue::AddUnitLevelUpWithUnitDic(std::shared_ptr<UnitAction> record, int deltaLv) {
  if (!record || !record->unit) return;
  engine::Ref<Unit> unit(record->unit);
  AppendInstant(*this, "AQ Unit Lvup", [unit, deltaLv] {
    if (Unit* live = unit.Get()) live->info->PlayerLevelUpBy(deltaLv);
  });
}

void ActionQueue::AddTeamLevelUpWithUnit(Unit& unit) {
  engine::Ref<Unit> promoted(&unit);
  AppendInstant(*this, "AQ Team Lvup", [promoted] {
    if (Unit* live = promoted.Get()) live->info->TeamLevelUp();
  });
}

void ActionQueue::AddWeatherTypeSetWithType(int weatherType) {
  if (weatherType == WeatherTypeNone) return;
  AppendInstant(*this, "AQ Center Camera", [weatherType] {
    GameLayer* map = Unit::gameLayer();
    if (map && map->weather) map->weather->SetCurrentWeather(weatherType);
  });
}
