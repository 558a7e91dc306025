// Routine host.
#include "foundation/kit/CoroutineTools.h"

engine::RoutineHandle CoroutineTools::DoCoroutine(engine::Routine routine) {
  return engine::StartRoutine(this, std::move(routine));
}

void CoroutineTools::DelCoroutine(engine::RoutineHandle handle) { handle.Stop(); }
