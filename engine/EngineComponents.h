// Registers the engine's own component classes, with their template property readers, under
// their class names. The engine does this when it is created; it is safe to repeat.
#pragma once

namespace engine {

void RegisterEngineComponents();

}  // namespace engine
