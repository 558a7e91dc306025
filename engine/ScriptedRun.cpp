// The runners' part of the end-to-end harness.
#include "engine/ScriptedRun.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ScriptedInput.h"
#include "engine/ui/UiDump.h"

namespace engine {
namespace {

ScriptedInput* ScriptOf(Engine& engine) { return dynamic_cast<ScriptedInput*>(&engine.inputProvider()); }

}  // namespace

bool ScriptedRun::OpenDump(const std::filesystem::path& file, std::string& error) {
  dump_.open(file, std::ios::binary | std::ios::trunc);
  if (!dump_) error = "cannot write the UI dump " + file.string();
  return static_cast<bool>(dump_);
}

void ScriptedRun::AfterFrame(Engine& engine) {
  if (!started_) {
    started_ = true;
    origin_ = engine.time().unscaledTime;
  }
  ScriptedInput* script = ScriptOf(engine);
  for (int i = script ? script->TakeDumpRequests() : 0; i > 0; --i) WriteDump(engine);
}

int ScriptedRun::Finish(Engine& engine, bool programStopped) {
  WriteDump(engine);
  ScriptedInput* script = ScriptOf(engine);
  if (script && !script->failure().empty()) {
    Log::Error(script->failure());
    return 1;
  }
  if (!programStopped) return 0;
  if (script) Log::Error("script line " + std::to_string(script->line()) + ": the program stopped");
  return 1;
}

void ScriptedRun::WriteDump(Engine& engine) {
  if (!dump_.is_open()) return;
  // On the script's clock, to the microsecond, so "1.5 dump" reads back as 1.5.
  double time = started_ ? std::round((engine.time().unscaledTime - origin_) * 1e6) / 1e6 : 0;
  std::vector<std::string> open = panels ? panels() : std::vector<std::string>{};
  dump_ << Dump(DumpUi(engine.scene(), engine.time().frameCount, time, open)) << '\n';
  // A run that dies later still leaves what it saw.
  dump_.flush();
}

}  // namespace engine
