// What a runner does around its frames for the end-to-end harness: the UI dumps a script asks for
// (after the frame that read its `dump`) and one at exit, and a script's failure as the run's result.
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;

class ScriptedRun {
 public:
  // The template paths of the open panels, oldest first. The game installs it: the engine knows no panels.
  std::function<std::vector<std::string>()> panels;

  // Dumps go to `file`, one JSON object per line (emptied first); false with `error` set when it cannot be written.
  bool OpenDump(const std::filesystem::path& file, std::string& error);

  // After every frame the runner runs.
  void AfterFrame(Engine& engine);
  // When the run ends: the exit dump, then the result: 1 when the script failed (its failure logged) or the program
  // stopped on its own account (logged with the script line the run was at), else 0.
  int Finish(Engine& engine, bool programStopped = false);

 private:
  void WriteDump(Engine& engine);

  std::ofstream dump_;
  bool started_ = false;
  double origin_ = 0;  // the unscaled time of the first frame, the script's time 0
};

}  // namespace engine
