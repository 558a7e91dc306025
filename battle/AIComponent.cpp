// A computer unit's decision record: the decision type with its target unit or tile, set by a
// placement, a save or a script, and saved with the unit.
#include "battle/AIComponent.h"

#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "engine/Log.h"

namespace {

bool TargetsUnit(int type) { return type == kAITypeAttackUnit || type == kAITypeFollowUnit; }
bool TargetsTile(int type) { return type == kAITypeMoveToPos || type == kAITypeFleeToPos; }

Unit* UnitWithID(int unitID) {
  GameLayer* map = Unit::gameLayer();
  return map ? map->UnitByID(unitID) : nullptr;
}

}  // namespace

AIComponent::AIComponent(Unit& owner) : unit(owner) {
  weakTDList.reserve(5);
  movable.reserve(50);
}

void AIComponent::SetData(int type, const TargetData& target) {
  aiType = type;
  if (TargetsUnit(type)) {
    targetUnit = UnitWithID(target.unitID);
    targetUnitID = target.unitID;
  } else if (TargetsTile(type)) {
    targetCoord = {static_cast<float>(target.coordX), static_cast<float>(target.coordY)};
  }
}

void AIComponent::SetData(const AITypeRecord& record) {
  TargetData target;
  target.unitID = record.target.unitID;
  target.coordX = record.target.coordX;
  target.coordY = record.target.coordY;
  SetData(record.type, target);
}

void AIComponent::SetData(const engine::Json& json) {
  AITypeRecord record;
  SaveReader reader(json, "AIType");
  reader.Read(record);
  for (const std::string& fault : reader.Faults()) engine::Log::Error(fault);
  SetData(record);
}

AITypeRecord AIComponent::Record() const {
  AITypeRecord record;
  record.type = aiType;
  record.target.unitID = targetUnitID;
  record.target.coordX = static_cast<int>(targetCoord.x);
  record.target.coordY = static_cast<int>(targetCoord.y);
  return record;
}

engine::Json AIComponent::DictionaryValue() const { return SaveWriter::Write(Record()); }

void AIComponent::ChangeAIToType(int type, const TargetDicData& targetDic) {
  aiType = type;
  if (TargetsUnit(type)) {
    targetUnit = UnitWithID(targetDic.unitID);
    targetUnitID = targetDic.unitID;
    return;
  }
  targetUnit = nullptr;
  targetUnitID = kTestUnitIDTypeNone;
  if (TargetsTile(type)) targetCoord = {static_cast<float>(targetDic.coordX), static_cast<float>(targetDic.coordY)};
}

// The decisions come with the computer player; until then a computer unit ends its action at once.
void AIComponent::Action() { unit.ToEnd(0); }

void AIComponent::AIAnalyse() {}
bool AIComponent::NextStep() { return false; }
void AIComponent::MoveByPath(const std::optional<std::vector<TileData*>>&) { unit.ToEnd(0); }
int AIComponent::CommonAttackGoalWithUnit(const Unit&) const { return 0; }
int AIComponent::MagicGoalWithUnit(const Unit&, const MagicData&, int) const { return 0; }
int AIComponent::MagicGoal(const Unit&, const Unit&, const MagicData&) const { return 0; }
int AIComponent::MoveCoordGoalWithUnit(const Unit&) const { return 0; }
int AIComponent::MoveCoordGoalWithUnit(const Unit&, const TileData&) const { return 0; }
bool AIComponent::IsUnitHasUnnormalStateWithUnit(const Unit&) { return false; }
