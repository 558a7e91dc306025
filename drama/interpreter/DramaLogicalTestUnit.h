// One trigger: its instruction list, its conditions and the interpreter of its latest run. The
// condition evaluator is shared with the condition-test instruction.
#pragma once
#include <vector>

#include "engine/Object.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/kit/ILRBehaviour.h"

class DramaMessageControl;

class DramaLogicalTestUnit : public ILRBehaviour {
 public:
  std::vector<DramasData> dramaDatasArray;
  std::vector<ConditionData> conditionDatasArray;
  engine::Ref<DramaMessageControl> dmc;

  void Init(const std::vector<DramasData>& dramaDatas, const std::vector<ConditionData>& conditionDatas);
  // Runs the trigger's drama in a new interpreter.
  void ExcuteDrama();
  // kDMCNone when the trigger never ran.
  kDMCState CurrentDMCState() const;
  void ContinueDrama();

  // True when every condition holds (an empty list holds); stops at the first that fails.
  static bool IsPassTestWithConditions(TestType testType, const std::vector<ConditionData>& conditions);
  static bool LogicalTestWithConditionDic(TestType testType, const ConditionData& obj);
};
