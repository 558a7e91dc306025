// The flag and test instructions' steps.
#include "drama/instructions/VariableInstructions.h"

#include <string>

#include "drama/instructions/DramaSteps.h"
#include "drama/interpreter/DramaLogicalTestUnit.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/rules/ConditionRules.h"
#include "drama/rules/ValueRules.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"

// Each builder makes a step on the interpreter and puts its effect in the step's action, so flags,
// ambition and conditions are read or written when the step runs, not when its record is loaded. A
// plain setter changes the DataCache flags; a test evaluates its rule and hands one of its record
// lists to RunDramaBranch. The actions hold their own copies of those lists, because the record
// they came from is gone by the time the step starts.
void AddVariableWithIndex(DramaMessageControl& dmc, int varIndex, bool value) {
  ActionUnionPtr au =
      NewDramaStep(dmc, "AddVariableWithIndex Set " + std::to_string(varIndex) + " Variable " + FlagText(value), false);
  au->action = [varIndex, value] { DataCache::GetInstance().SetVarWith(varIndex, value); };
}

void AddVariableTestWithTureValueVars(DramaMessageControl& dmc, const std::vector<int>& trueVars,
                                      const std::vector<int>& falseVars, const std::vector<DramasData>& dmc1,
                                      const std::vector<DramasData>& dmc2) {
  // The test is evaluated in the action, so flags set by steps that run before this one count.
  ActionUnionPtr au = NewDramaStep(dmc, "Variable Test ", false);
  engine::Ref<DramaMessageControl> self(&dmc);
  au->action = [self, trueVars, falseVars, dmc1, dmc2] {
    // The reference is empty once the interpreter has been destroyed; there is then nothing to
    // hang a branch on.
    if (!self) return;
    const DataCache& data = DataCache::GetInstance();
    bool pass = TestVariableWithTureValueVars(trueVars, falseVars, [&data](int i) { return data.VarValueWith(i); });
    if (pass)
      RunDramaBranch(*self, dmc1, "dmc1");
    else
      RunDramaBranch(*self, dmc2, "dmc2");
  };
}

void AddInitLocalVariable(DramaMessageControl& dmc) {
  ActionUnionPtr au = NewDramaStep(dmc, "Init Local Variable", false);
  au->action = [] { DataCache::GetInstance().InitLocalVariable(); };
}

// Unlike the two-way tests, this one has a single branch: when the comparison fails, no branch is
// started. The ambition is the first operand and the record's value the second.
void AddAmbitionTestWithValue(DramaMessageControl& dmc, int value, kLogicalSymbolType symbol,
                              const std::vector<DramasData>& branch) {
  ActionUnionPtr au = NewDramaStep(dmc, "Variable Test ", false);
  engine::Ref<DramaMessageControl> self(&dmc);
  au->action = [self, value, symbol, branch] {
    if (!self) return;
    if (CompareWithSymbol(Bag::GetInstance().ambition, symbol, value)) RunDramaBranch(*self, branch, "dmc");
  };
}

void AddConditionTestWithConditions(DramaMessageControl& dmc, const std::vector<ConditionData>& conditions,
                                    const std::vector<DramasData>& dmc1, const std::vector<DramasData>& dmc2) {
  ActionUnionPtr au = NewDramaStep(dmc, "Condition Test ", false);
  engine::Ref<DramaMessageControl> self(&dmc);
  // The conditions go through the same evaluator as the battle triggers, so they must all hold,
  // and an empty list selects dmc1.
  au->action = [self, conditions, dmc1, dmc2] {
    if (!self) return;
    if (DramaLogicalTestUnit::IsPassTestWithConditions(TestType::Drama, conditions))
      RunDramaBranch(*self, dmc1, "dmc1");
    else
      RunDramaBranch(*self, dmc2, "dmc2");
  };
}
