// What every instruction builder shares: a new step appended to the controller, the completion
// that finishes a waiting step, and a branch run as a child drama.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/DramaRecords.h"
#include "foundation/kit/ActionUnion.h"

class DramaMessageControl;

// A step aimed at the controller, appended to its steps; a waiting step starts unfinished.
ActionUnionPtr NewDramaStep(DramaMessageControl& dmc, const std::string& dspt, bool waits);
// The completion of a waiting step: it holds the step, not the controller, so a late call after
// the drama is gone touches nothing else.
std::function<void()> FinishStepAction(const ActionUnionPtr& au);
// Runs `branch` in a child drama named `name` that pauses dmc until it ends. An empty branch runs
// nothing: it is logged and the drama goes on.
void RunDramaBranch(DramaMessageControl& dmc, const std::vector<DramasData>& branch, const std::string& name);
// "True" or "False", as the step descriptions write a flag.
inline const char* FlagText(bool value) { return value ? "True" : "False"; }
