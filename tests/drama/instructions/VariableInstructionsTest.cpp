// Story flags, the flag, ambition and condition tests and the branches they run as child dramas.
#include <gtest/gtest.h>

#include "drama/script/InstructType.h"
#include "foundation/data/RecordCodes.h"
#include "tests/drama/instructions/InstructionFixture.h"

namespace {

using VariableInstructions = InstructionFixture;

// The shortest branch that still makes a child drama. It must not be empty, because an empty
// branch makes no child and the tests below tell the branches apart by the child's name.
const std::vector<DramasData> kBranch = {InstructionRecord(kInstructTypeDramaOver)};

TEST_F(VariableInstructions, OnlyAValueOfOneSetsTheFlag) {
  // A JSON true reads 1 and false 0; 2 is no flag value.
  for (auto [value, set] : {std::pair{1, true}, std::pair{2, false}, std::pair{0, false}}) {
    SetUp();
    // The flag starts as the opposite of what is expected, so the step has to write it in every
    // row. With value 2 the flag starts true and must end false: a value other than one clears it
    // and does not leave it alone.
    Data().SetVarWith(40, !set);
    DramasData record = Record(kInstructTypeVariableSet);
    record.variableIndex = 40;
    record.value = value;
    ActionUnionPtr step = BuildAndStart(record);
    EXPECT_EQ(step->dspt, std::string("AddVariableWithIndex Set 40 Variable ") + (set ? "True" : "False"));
    EXPECT_EQ(Data().VarValueWith(40), set) << value;
  }
}

// The first branch runs as "dmc1" and the second as "dmc2". Flags {3, 4} wanted true and {7}
// wanted false pass with 3 and 4 set; with only 3 set, flag 4 fails the test and "dmc2" runs.
// Empty lists demand nothing and pass.
TEST_F(VariableInstructions, AFlagTestRunsTheFirstBranchOnlyWhenEveryFlagIsAsListed) {
  struct Case {
    std::vector<int> trueVars, falseVars;
    std::vector<int> setFlags;
    const char* branch;
  };
  const Case cases[] = {
      {{}, {}, {}, "dmc1"},          {{3}, {}, {}, "dmc2"},      {{}, {7}, {7}, "dmc2"},
      {{3, 4}, {7}, {3, 4}, "dmc1"}, {{3, 4}, {7}, {3}, "dmc2"},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int flag : c.setFlags) Data().SetVarWith(flag, true);
    DramasData record = Record(kInstructTypeVariableTest);
    record.trueVariables = c.trueVars;
    record.falseVariables = c.falseVars;
    record.subDrama1 = kBranch;
    record.subDrama2 = kBranch;
    ActionUnionPtr step = BuildAndStart(record);
    EXPECT_EQ(step->dspt, "Variable Test ");
    EXPECT_TRUE(step->isDone) << "the child drama pauses the parent, not the step";
    EXPECT_EQ(ChildName(*dmc), c.branch) << testing::PrintToString(c.trueVars) << testing::PrintToString(c.falseVars);
  }
}

// With empty lists the test passes and picks the first branch, which is missing. The filled second
// branch must not run in its place, and the log names the branch that was not there.
TEST_F(VariableInstructions, AnEmptyBranchRunsNothingAndTheDramaGoesOn) {
  DramasData record = Record(kInstructTypeVariableTest);
  record.subDrama2 = kBranch;  // the passing branch is absent
  engine::LogCapture log;
  ActionUnionPtr step = BuildAndStart(record);
  EXPECT_TRUE(step->isDone);
  EXPECT_EQ(dmc->subDMCs.Get(), nullptr);
  EXPECT_TRUE(log.Contains("dmc1"));
}

// Flags 0 and 255 are the two ends of the local range and 256 is the first one kept, so a bound
// that is off by one shows up here.
TEST_F(VariableInstructions, ClearingLocalFlagsKeepsTheStoryFlags) {
  Data().SetVarWith(0, true);
  Data().SetVarWith(255, true);
  Data().SetVarWith(256, true);
  ActionUnionPtr step = BuildAndStart(Record(kInstructTypeSetLocalVar));
  EXPECT_EQ(step->dspt, "Init Local Variable");
  EXPECT_FALSE(Data().VarValueWith(0));
  EXPECT_FALSE(Data().VarValueWith(255));
  EXPECT_TRUE(Data().VarValueWith(256));
}

// The purse stands on the left of the comparison: 50 < 51 runs the branch, 50 <= 49 does not. Plus
// is a symbol but no comparison, so it never holds. This test has a single branch, whose child is
// plain "dmc" without a digit.
TEST_F(VariableInstructions, AnAmbitionTestRunsItsBranchOnlyWhenItHolds) {
  struct Case {
    int symbol, value;
    bool runs;
  };
  const Case cases[] = {
      {kLogicalSymbolTypeGreaterEqual, 50, true}, {kLogicalSymbolTypeGreater, 50, false},
      {kLogicalSymbolTypeEqual, 50, true},        {kLogicalSymbolTypeLess, 51, true},
      {kLogicalSymbolTypeLessEqual, 49, false},   {kLogicalSymbolTypePlus, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    // The rows are worked out for a purse of 50, so a changed fixture stops the test here instead
    // of failing row by row.
    ASSERT_EQ(Purse().ambition, 50);
    DramasData record = Record(kInstructTypeAmbitionTest);
    record.symbolType = c.symbol;
    record.value = c.value;
    record.subDrama1 = kBranch;
    BuildAndStart(record);
    EXPECT_EQ(ChildName(*dmc), c.runs ? "dmc" : "") << c.symbol << " " << c.value;
  }
}

TEST_F(VariableInstructions, AConditionTestBranchesOnItsConditions) {
  ConditionData flagSet;
  flagSet.testType = 7;  // a story flag condition
  flagSet.trueVariables = {12};
  for (bool set : {true, false}) {
    SetUp();
    Data().SetVarWith(12, set);
    DramasData record = Record(kInstructTypeConditionTest);
    record.condition = {flagSet};
    record.subDrama1 = kBranch;
    record.subDrama2 = kBranch;
    ActionUnionPtr step = BuildAndStart(record);
    EXPECT_EQ(step->dspt, "Condition Test ");
    EXPECT_EQ(ChildName(*dmc), set ? "dmc1" : "dmc2");
  }
  // A fresh drama, since the loop left its last child on the old one. A record with an empty
  // condition list passes and takes the first branch, as empty flag lists do.
  SetUp();
  DramasData none = Record(kInstructTypeConditionTest);
  none.subDrama1 = kBranch;
  BuildAndStart(none);
  EXPECT_EQ(ChildName(*dmc), "dmc1") << "no condition holds";
}

TEST_F(VariableInstructions, AChildTakesTheParentsLayerAndKindAndStartsAtOnce) {
  dmc->dramaType = kDramaTypeS;
  DramasData record = Record(kInstructTypeVariableTest);
  // Clearing the local flags is a step whose effect can be seen from outside: flag 3 lies in the
  // local range and is set below. The DramaOver behind it is still to come when the call returns,
  // so the child is found running and not ended.
  record.subDrama1 = {Record(kInstructTypeSetLocalVar), Record(kInstructTypeDramaOver)};
  Data().SetVarWith(3, true);
  BuildAndStart(record);
  DramaMessageControl* child = dmc->subDMCs.Get();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->dramaType, kDramaTypeS);
  EXPECT_EQ(child->dmcState, kDMCStateExcute);
  EXPECT_EQ(dmc->dmcState, kDMCStatePasue);
  EXPECT_FALSE(Data().VarValueWith(3)) << "the child's first step ran in the same call";
}

}  // namespace
