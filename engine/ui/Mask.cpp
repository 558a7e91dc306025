// Masks.
#include "engine/ui/Mask.h"

#include "engine/Transform.h"

namespace engine {

void Mask::Awake() { transform().isRect = true; }

}  // namespace engine
