// The SDL2 backend's two ways to run: a window at 60 frames per second on the real clock, and an
// offscreen screenshot of frame N with no display at all.
#pragma once
#include <string>

namespace engine {

class Engine;
class ScriptedRun;

struct WindowOptions {
  int width = 1280;
  int height = 800;
  int frames = -1;                  // -1: until the window closes
  bool keepInput = false;           // the engine already has an input provider (a script): keep it
  ScriptedRun* scripted = nullptr;  // told after every frame (the UI dumps a script asks for)
};

// Returns the process exit code.
int RunWindow(Engine& engine, const WindowOptions& options);

struct ScreenshotOptions {
  int width = 1280;
  int height = 800;
  int frames = 1;
  std::string file;
  ScriptedRun* scripted = nullptr;  // told after every frame; frame N is drawn whatever the script asks
};

// Runs the frames on the manual clock, renders the last one into a software surface and writes
// it as PNG. Returns the process exit code.
int RunScreenshot(Engine& engine, const ScreenshotOptions& options);

}  // namespace engine
