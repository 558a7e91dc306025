// The headless backend.
#include "engine/backend/headless/HeadlessRunner.h"

#include "engine/Engine.h"
#include "engine/ScriptedInput.h"
#include "engine/ScriptedRun.h"

namespace engine {

int RunHeadless(Engine& engine, const HeadlessOptions& options) {
  engine.SetClock(std::make_unique<ManualClock>(options.step));
  engine.SetRenderer(nullptr);
  // Null when the provider is not a script; with negative `frames` the loop then ends only on a
  // quit request.
  auto* script = dynamic_cast<ScriptedInput*>(&engine.inputProvider());
  auto more = [&](int run) {
    // A count of 0 runs no frame at all and returns 0; only a negative count reaches the script
    // test below.
    if (options.frames >= 0) return run < options.frames;
    // The first frame always runs: it starts the program.
    return run == 0 || !(script && script->Finished());
  };
  int run = 0;
  while (more(run) && !engine.QuitRequested()) {
    engine.RunFrame();
    ++run;
    if (options.scripted) options.scripted->AfterFrame(engine);
  }
  return run;
}

}  // namespace engine
