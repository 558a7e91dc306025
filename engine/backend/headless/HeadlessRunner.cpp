// The headless backend.
#include "engine/backend/headless/HeadlessRunner.h"

#include "engine/Engine.h"

namespace engine {

int RunHeadless(Engine& engine, const HeadlessOptions& options) {
  engine.SetClock(std::make_unique<ManualClock>(options.step));
  engine.SetRenderer(nullptr);
  int run = 0;
  while (run < options.frames && !engine.QuitRequested()) {
    engine.RunFrame();
    ++run;
  }
  return run;
}

}  // namespace engine
