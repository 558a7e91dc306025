// Step helpers shared by the instruction families.
#include "drama/instructions/DramaSteps.h"

#include "drama/interpreter/DramaMessageControl.h"
#include "engine/Log.h"

// Creates and queues steps, supplies the callback that ends a waiting one, and starts branches as
// child dramas.
ActionUnionPtr NewDramaStep(DramaMessageControl& dmc, const std::string& dspt, bool waits) {
  auto au = std::make_shared<ActionUnion>();
  au->target = &dmc;
  au->dspt = dspt;
  au->isDone = !waits;
  dmc.AddAction(au);
  return au;
}

// Holds the step strongly, so it stays valid until the callback is released.
std::function<void()> FinishStepAction(const ActionUnionPtr& au) {
  return [au] { au->isDone = true; };
}

void RunDramaBranch(DramaMessageControl& dmc, const std::vector<DramasData>& branch, const std::string& name) {
  if (branch.empty()) {
    engine::Log::Error("drama branch \"" + name + "\" of " + dmc.gameObject()->name() + " is empty; nothing runs");
    return;
  }
  // The child starts only if the controller returned one.
  if (DramaMessageControl* child = dmc.AddSubDramaMessageControl(branch, name)) child->Excute();
}
