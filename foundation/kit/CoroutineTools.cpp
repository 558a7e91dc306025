// Routine host.
#include "foundation/kit/CoroutineTools.h"

#include <iterator>

engine::RoutineHandle CoroutineTools::DoCoroutine(engine::Routine routine) {
  // Forget what has ended so the table stays as small as the routines alive.
  for (auto it = running_.begin(); it != running_.end();)
    it = it->second.IsRunning() ? std::next(it) : running_.erase(it);
  const engine::RoutineId id = routine.Id();
  engine::RoutineHandle handle = engine::StartRoutine(this, std::move(routine));
  if (id != 0 && handle.IsRunning()) running_[id] = handle;
  return handle;
}

void CoroutineTools::DelCoroutine(engine::RoutineHandle handle) { handle.Stop(); }

void CoroutineTools::DelCoroutine(engine::RoutineId routine) {
  auto found = running_.find(routine);
  if (found == running_.end()) return;
  found->second.Stop();
  running_.erase(found);
}
