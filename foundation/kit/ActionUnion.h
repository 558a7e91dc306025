// One step of a played sequence, shared by the battle's action queue and the drama interpreter.
// The record holds no logic: its callback does the work and its finished flag reports back.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"

class ActionUnion {
 public:
  ActionUnion() = default;

  std::function<void()> action;          // run once when the scheduler starts the step
  engine::Ref<engine::Object> target;    // what the step concerns; reads null once destroyed
  std::int32_t actionDirTag = 0;         // facing recorded by turning steps; informational
  std::string dspt;                      // logged when the step starts
  bool isDone = true;                    // a step is finished until its builder says it waits
  std::int32_t synchronizationNums = 0;  // > 0: marker for the N records that follow

  bool IsSynchronizationMarker() const { return synchronizationNums > 0; }
};

// Completion callbacks keep the record alive through this handle, so a late completion after a
// scheduler cleared its list touches only the orphaned record.
using ActionUnionPtr = std::shared_ptr<ActionUnion>;
