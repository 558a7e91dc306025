// Selectables.
#include "engine/ui/Selectable.h"

#include "engine/Transform.h"

namespace engine {

// Marks the object as a rect, so layout passes size it.
void Selectable::Awake() { transform().isRect = true; }

}  // namespace engine
