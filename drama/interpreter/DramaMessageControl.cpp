// The drama interpreter's scheduler, markers, children and tear-down.
#include "drama/interpreter/DramaMessageControl.h"

void DramaMessageControl::SetData(const std::vector<DramasData>& dramas, Layer* layer, kDramaType type) {}

void DramaMessageControl::SetData(const SDramaData& sDramaData, Layer* layer) {}

void DramaMessageControl::Init() {}

bool DramaMessageControl::Excute() { return false; }

void DramaMessageControl::Update() {}

void DramaMessageControl::runActionUnionWith(const ActionUnionPtr& au) {}

void DramaMessageControl::AddSynchronizationActionWithNums(int nums) {}

DramaMessageControl* DramaMessageControl::AddSubDramaMessageControl(const std::vector<DramasData>& subDrama,
                                                                    const std::string& info) {
  return nullptr;
}

void DramaMessageControl::StopDrama() {}

bool DramaMessageControl::ContinueDrama() { return false; }

void DramaMessageControl::ClearScene() {}

DramaMessageControl* DramaMessageControl::Parent() const { return nullptr; }

void DramaMessageControl::AddAction(ActionUnionPtr au) { actions.push_back(std::move(au)); }
