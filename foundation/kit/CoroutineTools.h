// Lets plain objects run timed routines on a scene component.
#pragma once
#include <map>

#include "engine/Scheduler.h"
#include "foundation/kit/SceneSingleton.h"

class CoroutineTools : public SceneSingleton<CoroutineTools> {
 public:
  engine::RoutineHandle DoCoroutine(engine::Routine routine);
  void DelCoroutine(engine::RoutineHandle handle);
  // Stops the routine with this id (`Routine::Id()`, taken before it was started here); an id that
  // never ran here, or has ended, is ignored.
  void DelCoroutine(engine::RoutineId routine);

 private:
  std::map<engine::RoutineId, engine::RoutineHandle> running_;
};
