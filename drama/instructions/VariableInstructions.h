// Builders of the story-flag and test instructions; a test branches into a child drama.
#pragma once
#include <vector>

#include "foundation/data/DramaRecords.h"
#include "foundation/data/RecordCodes.h"

// These builders turn flag and test records into interpreter steps; nothing is set or tested until
// the step runs. Tests take their branches as record lists, which become a child drama only when
// chosen.
class DramaMessageControl;

void AddVariableWithIndex(DramaMessageControl& dmc, int varIndex, bool value);
// Exactly one of the two lists is chosen: dmc1 when the test passes, dmc2 when it fails.
void AddVariableTestWithTureValueVars(DramaMessageControl& dmc, const std::vector<int>& trueVars,
                                      const std::vector<int>& falseVars, const std::vector<DramasData>& dmc1,
                                      const std::vector<DramasData>& dmc2);
void AddInitLocalVariable(DramaMessageControl& dmc);
// There is no list for a failed test.
void AddAmbitionTestWithValue(DramaMessageControl& dmc, int value, kLogicalSymbolType symbol,
                              const std::vector<DramasData>& branch);
void AddConditionTestWithConditions(DramaMessageControl& dmc, const std::vector<ConditionData>& conditions,
                                    const std::vector<DramasData>& dmc1, const std::vector<DramasData>& dmc2);
