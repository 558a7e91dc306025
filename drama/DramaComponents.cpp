// Class names of the drama engine's components.
#include "drama/DramaComponents.h"

#include "drama/interpreter/DramaLogicalTest.h"
#include "drama/interpreter/DramaLogicalTestUnit.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/interpreter/GameDramaLayer.h"
#include "engine/ComponentRegistry.h"

// Binds four component classes to string names in the engine's shared registry. Each string
// repeats its class identifier, so code that looks a component up by name depends on the spelling
// here.
void RegisterDramaComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<DramaMessageControl>("DramaMessageControl");
  registry.Register<GameDramaLayer>("GameDramaLayer");
  registry.Register<DramaLogicalTest>("DramaLogicalTest");
  registry.Register<DramaLogicalTestUnit>("DramaLogicalTestUnit");
}
