// Lets plain objects run timed routines on a scene component.
#pragma once
#include "engine/Scheduler.h"
#include "foundation/kit/SceneSingleton.h"

class CoroutineTools : public SceneSingleton<CoroutineTools> {
 public:
  engine::RoutineHandle DoCoroutine(engine::Routine routine);
  void DelCoroutine(engine::RoutineHandle handle);
};
