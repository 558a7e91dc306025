// The battle step player: a list of steps, a position and a state. While it plays the battle's
// turn driver stands still.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/kit/ActionUnion.h"
#include "foundation/kit/ILRBehaviour.h"

class Unit;
struct EquipmentData;
struct MagicData;
struct UnitAction;  // the combat rules' outcome record

enum kActionQueueState { kAQStateWaitLastProc = 0, kAQStateExcute = 1, kAQStateEnd = 2 };

class ActionQueue : public ILRBehaviour {
 public:
  std::int32_t index = 0;
  std::vector<ActionUnionPtr> actions;
  kActionQueueState aqState = kAQStateEnd;
  std::shared_ptr<UnitAction> unitATKDic;
  std::vector<std::shared_ptr<UnitAction>> unitDEFsDic;
  std::shared_ptr<UnitAction> unitDEF;
  std::vector<Unit*> unitsLastProc;

  void Awake() override;
  void Update() override;

  // Starts the step at index at once; false, changing nothing, without steps.
  bool Excute();
  void Clear();
  // The unit of the first target record, or none.
  Unit* UnitBeChosed() const;
  void SetAqState(kActionQueueState state) { aqState = state; }
  bool IsDone() const;

  // An instant step that runs action when started; dspt "AQ Func " + name.
  void AddFunction(std::function<void()> action, const std::string& name, engine::Object* target = nullptr);
  // A waiting step of waitTime seconds in scaled game time; dspt "AddWaitTime " + the seconds.
  void AddWaitTime(float waitTime);
  // The HUD's weather call animation and a 1.2 s timer.
  void AddWeatherCallAnimWith(int weatherType);

  // The composite builders of an action's steps. Each applies its records when its steps play.
  void AddCommonAttackWithATL(std::shared_ptr<UnitAction> atkRecord,
                              std::vector<std::shared_ptr<UnitAction>> defRecords);
  void AddMagicAttackWithATL(std::shared_ptr<UnitAction> atkRecord,
                             std::vector<std::shared_ptr<UnitAction>> defRecords);
  void AddDragonEffectProcess(const MagicData& magic, std::shared_ptr<UnitAction> record);
  void AddSundryFrom(Unit& giver, std::shared_ptr<UnitAction> record, const EquipmentData& sundry, bool isTeamLvUp,
                     bool isLevelUp);
  // The step that applies a record when it plays; showDamage picks the number shown.
  void AddStateDisplayAnimWithUnitDic(std::shared_ptr<UnitAction> record, int showDamage);
  // The turn-start status steps: the cure shown and the buff countdown's seven entries.
  void AddStateProcPreTurnWithUnit(Unit& unit, bool isRecoverState, const std::vector<int>& buffResult);
  void AddArmorLevelUpWithUnitDic(std::shared_ptr<UnitAction> record);
  void AddWeaponLevelUpWithUnitDic(std::shared_ptr<UnitAction> record);
  void AddUnitLevelUpWithUnitDic(std::shared_ptr<UnitAction> record, int deltaLv);
  void AddTeamLevelUpWithUnit(Unit& unit);
  // -1 (no change) adds nothing.
  void AddWeatherTypeSetWithType(int weatherType);
  // Closes an action: ends or removes its units and runs the battle tests from checkIndex.
  void AddBattleLastAnimWithUnits(std::vector<Unit*> units, int checkIndex);

 private:
  void StartStep(int position, bool fromExcute);

  std::uint64_t generation_ = 0;  // counts clears, so a group stops when a member replaced the list
};
