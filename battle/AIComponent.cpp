// A computer unit's decision record.
#include "battle/AIComponent.h"

AIComponent::AIComponent(Unit& owner) : unit(owner) {}
void AIComponent::SetData(int type, const TargetData&) { aiType = type; }
void AIComponent::SetData(const engine::Json&) {}
engine::Json AIComponent::DictionaryValue() const { return engine::Json::object(); }
void AIComponent::ChangeAIToType(int type, const TargetDicData&) { aiType = type; }
void AIComponent::Action() {}
