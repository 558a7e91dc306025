// The headless backend: the manual clock, no window, no sound; N frames and out.
#pragma once

namespace engine {

class Engine;
class ScriptedRun;

struct HeadlessOptions {
  // -1: until the input provider asks to quit or, when it is a script, has replayed every line (at least one frame).
  int frames = 1;
  double step = 1.0 / 60.0;
  ScriptedRun* scripted = nullptr;  // told after every frame (the UI dumps a script asks for)
};

// Runs the frames on the current engine; stops early when the input provider asks to quit.
// Returns the number of frames run.
int RunHeadless(Engine& engine, const HeadlessOptions& options);

}  // namespace engine
