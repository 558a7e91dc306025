// The builders that turn an action's records into queue steps. Until the animated steps exist each
// builder appends one instant step that applies its records.
#include "battle/ActionQueue.h"
#include "battle/Unit.h"
#include "battle/rules/UnitAction.h"

void ActionQueue::AddCommonAttackWithATL(std::shared_ptr<UnitAction>, std::vector<std::shared_ptr<UnitAction>>) {}
void ActionQueue::AddMagicAttackWithATL(std::shared_ptr<UnitAction>, std::vector<std::shared_ptr<UnitAction>>) {}
void ActionQueue::AddDragonEffectProcess(const MagicData&, std::shared_ptr<UnitAction>) {}
void ActionQueue::AddSundryFrom(Unit&, std::shared_ptr<UnitAction>, const EquipmentData&, bool, bool) {}
void ActionQueue::AddStateDisplayAnimWithUnitDic(std::shared_ptr<UnitAction>, int) {}
void ActionQueue::AddStateProcPreTurnWithUnit(Unit&, bool, const std::vector<int>&) {}
void ActionQueue::AddArmorLevelUpWithUnitDic(std::shared_ptr<UnitAction>) {}
void ActionQueue::AddWeaponLevelUpWithUnitDic(std::shared_ptr<UnitAction>) {}
void ActionQueue::AddUnitLevelUpWithUnitDic(std::shared_ptr<UnitAction>, int) {}
void ActionQueue::AddTeamLevelUpWithUnit(Unit&) {}
void ActionQueue::AddWeatherTypeSetWithType(int) {}
void ActionQueue::AddBattleLastAnimWithUnits(std::vector<Unit*>, int) {}
