// The trigger tester of a battle: one trigger unit per trigger, scanned from a position; each
// trigger whose conditions hold runs its drama, and the scan goes on after it has ended.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/kit/ILRBehaviour.h"

class DramaLogicalTestUnit;

class DramaLogicalTest : public ILRBehaviour {
 public:
  std::vector<engine::Ref<DramaLogicalTestUnit>> testUnits;  // position = trigger index
  engine::Ref<DramaLogicalTestUnit> currenTestUnit;
  std::int32_t nowIndex = 0;
  TestType nowTestType = TestType::Drama;

  void SetData(const SDramaData& sDramaData);
  // Scans from checkIndex; true when a trigger's drama was started.
  bool BeginTestCondition(TestType testType, int checkIndex);
  // The scan from nowIndex; at the end of the list control goes back to the battle.
  bool TestCondition(TestType testType);
  // Resumes the scan once the running trigger's drama has ended.
  void Update() override;
};
