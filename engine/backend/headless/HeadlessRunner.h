// The headless backend: the manual clock, no window, no sound; N frames and out.
#pragma once

namespace engine {

class Engine;

struct HeadlessOptions {
  int frames = 1;
  double step = 1.0 / 60.0;
};

// Runs the frames on the current engine; stops early when the input provider asks to quit.
// Returns the number of frames run.
int RunHeadless(Engine& engine, const HeadlessOptions& options);

}  // namespace engine
