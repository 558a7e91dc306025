// A trigger unit and the condition evaluator.
#include "drama/interpreter/DramaLogicalTestUnit.h"

#include "drama/interpreter/DramaMessageControl.h"

void DramaLogicalTestUnit::Init(const std::vector<DramasData>& dramaDatas,
                                const std::vector<ConditionData>& conditionDatas) {}

void DramaLogicalTestUnit::ExcuteDrama() {}

kDMCState DramaLogicalTestUnit::CurrentDMCState() const { return kDMCNone; }

void DramaLogicalTestUnit::ContinueDrama() {}

bool DramaLogicalTestUnit::IsPassTestWithConditions(TestType testType, const std::vector<ConditionData>& conditions) {
  return false;
}

bool DramaLogicalTestUnit::LogicalTestWithConditionDic(TestType testType, const ConditionData& obj) { return false; }
