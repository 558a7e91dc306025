// The battle step player: a list of steps, a position and a state. While it plays the battle's
// turn driver stands still.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "battle/MessageBoxType.h"
#include "engine/Math.h"
#include "foundation/data/RecordCodes.h"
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

  // ---- Single steps. Each appends one step; none starts it.
  // Centres on u1, which turns toward u2's tile (or to dir without u2) in its standing pose.
  void AddBattleSwerveWithUnit(Unit& u1, Unit* u2, SDramaObjectDirectionTag dir);
  // The unit's scripted gesture; finished at its end.
  void AddBattleAction(SDramaActionTag actionTag, Unit& unit);
  // The strategy's lead-in sound.
  void AddPlayMagicPreSound();
  // The level-up message box; finished when it closes (1 s for a strategy name, else 2 s).
  void AddMessage(const std::string& msg, kMessageBoxType msgType);
  // The battle screen's call animation of the strategy, centred on unitDEF or else on unitATK.
  void AddMagicAnimCallWithMagic(const MagicData& magic, Unit& unitATK, Unit* unitDEF);
  // The strategy's effect on one target, with its number; the numbers are taken now.
  void AddMagicAnimMeffWithDEF(const MagicData& magic, std::shared_ptr<UnitAction> record);
  void AddGiveSundryWithUnit(Unit& unit, const EquipmentData& item);
  void AddUsedSundryWithUnit(Unit& unit, const EquipmentData& item);
  // The give then the use animation on the record's unit: the item the unit takes by itself.
  void AddSelfUseSundryWithUnitDic(std::shared_ptr<UnitAction> record, const EquipmentData& item);
  // A marker: the nums steps after it start together and the queue waits on the last.
  void AddSynchronizationActionWithNums(int nums);
  // Runs the unit-exit trigger scan first; when it starts a drama the queue parks and no step is added.
  void AddExitUnitWithUnit(Unit& unit, bool isDead, int checkIndex);
  void AddUnitEndTurnWithUnit(Unit& unit, int checkIndex);
  void AddCenterCameraWithCoord(engine::Vec2 coord, bool isBlink);
  void AddStateChangeWithUnit(Unit& unit, CharStateChange csc);
  // The strike of unitATKDic's unit toward its first target.
  void AddAttackAnim();
  // One defence step per target record, with its number.
  void AddDefendAnim();
  // The attacker's stand, then one per target with its weak pose fixed now.
  void AddStandAnim();

  // ---- Groups of steps.
  // Centring (unless cast without target), a marker, one effect step per target record.
  void AddMagicAnimMeffWithMagic(const MagicData& magic);
  // A marker, one state effect per target record's state change.
  void AddMagicAnimSeffWithMagic(const MagicData& magic);
  void AddDragonAnimMeff(const MagicData& magic, std::shared_ptr<UnitAction> record);
  // The automatic healing item after a hit the unit survives.
  void AddAutoEatBeanStateProcessWithUnitDic(std::shared_ptr<UnitAction> record);

  // The composite builders of an action's steps. Each applies its records when its steps play.
  void AddCommonAttackWithATL(std::shared_ptr<UnitAction> atkRecord,
                              std::vector<std::shared_ptr<UnitAction>> defRecords);
  // The strike (and the second strike when isParry) of unitATKDic on unitDEFsDic, with their displays.
  void AddCommonAttackSubProcessWithParray(bool isParry);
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
  // The builders' shared parts; a step given shownWhen finishes at once unless that flag is set
  // when it starts (a level-up or the healing item that did not happen shows nothing).
  void AppendMessage(const std::string& msg, kMessageBoxType msgType, std::shared_ptr<const bool> shownWhen);
  void AppendStateDisplay(std::shared_ptr<UnitAction> record, int showDamage, std::shared_ptr<const bool> shownWhen);
  // used, when given, is set by the step: whether the unit still lived and had the item.
  void AppendSelfUse(std::shared_ptr<UnitAction> record, const EquipmentData& item, std::shared_ptr<bool> used);
  void AddCenterOnChosen(Unit* chosen);

  std::uint64_t generation_ = 0;  // counts clears, so a group stops when a member replaced the list
};
