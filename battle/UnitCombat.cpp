// The unit's share of an action: the sub-commands, the target choice, the common attack with its
// follow-ups, strategies, items and the turn start. The numbers come from battle/rules; this file
// gathers their inputs from the map and queues their records.
#include "battle/ActionQueue.h"
#include "battle/GameLayer.h"
#include "battle/Unit.h"

int Unit::ComputerDamageFrom(const Unit&, const Unit&) { return 0; }
bool Unit::IsCommonAttackBlockFromUnit(const Unit&, const Unit&) { return false; }
std::vector<bool> Unit::CheckCritAndParryFrom(const Unit&, const Unit&) { return {false, false}; }
bool Unit::IsDistanceAttackFrom(const Unit&, const Unit&) { return false; }
std::vector<Unit*> Unit::UnitsAffectedFormUnit(const Unit&, const Unit&) { return {}; }
std::vector<engine::Vec2> Unit::TileCoordsInLineFrom(engine::Vec2, engine::Vec2, int) { return {}; }
bool Unit::IsAffectedWithMagic(const MagicData&, const TileData*) { return false; }
bool Unit::IsHasEquipmentWithEffect(int) const { return false; }

void Unit::DoSubActionAttack() {}
void Unit::DoSubActionSundryWith(SundryUnit&) {}
bool Unit::DoSubActionMagicWith(const MagicData&) { return false; }
void Unit::BeChoosed() {}

void Unit::AddCommonAttackFromUnit(Unit&, Unit&, bool) {}
void Unit::AddMutiAttack() {}
void Unit::AddRetortAttack() {}
void Unit::AddRetortAgainAttack() {}
void Unit::AddBattleLastProcess() {}
void Unit::AddSundryConsumeWithSundry(const EquipmentData&, Unit&, Unit&) {}
void Unit::AddMagicAttackWithMagic(const MagicData&, Unit&) {}
void Unit::AddMagicAttackWithMagic(const MagicData&, Unit&, Unit*) {}
void Unit::AddMagicAttackWithMagic(const MagicData&, Unit&, const std::vector<Unit*>&) {}
void Unit::AddDragonEffectMagicAttack(const MagicData&, Unit&, Unit&) {}

void Unit::StartTurn() {}
