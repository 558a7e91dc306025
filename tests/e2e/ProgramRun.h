// Runs the real program headless as a player would: a script of timed inputs (engine/ScriptedInput.h), a fresh data
// folder and a fixed seed; hands back the exit code, the UI dumps (--dump-ui) and the error stream.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace e2e {

struct ProgramOptions {
  std::vector<std::string> args;  // more options for the program, after the harness's own
  std::uint64_t seed = 1;         // --seed: the same run every time
  std::filesystem::path dataDir;  // empty: a fresh folder, removed after the run
  int timeoutSeconds = 120;       // a run still going then is killed and fails
};

struct ProgramRun {
  int exitCode = -1;                // 128 + N when signal N ended it (also the kill after the time-out)
  std::vector<engine::Json> dumps;  // one per dump line in order; the last is the exit dump
  std::string errors;               // the error stream, whole
  std::string output;               // the output stream, whole

  // The error stream's lines, without empty ones.
  std::vector<std::string> ErrorLines() const;
  // The last dump (the one at exit); an empty object when there is none.
  const engine::Json& LastDump() const;
};

// Runs the program to the script's end (or its quit, or a failure) with --headless, --data-dir, --input-script,
// --dump-ui and --seed.
ProgramRun RunProgram(const std::string& script, const ProgramOptions& options = {});

// Lookups in one dump by Scene::Find path; nothing when the dump does not list that widget.
std::optional<std::string> TextAt(const engine::Json& dump, const std::string& path);
std::optional<bool> ButtonInteractable(const engine::Json& dump, const std::string& path);
std::optional<bool> ToggleIsOn(const engine::Json& dump, const std::string& path);
// The template paths of the open panels, the top one last.
std::vector<std::string> Panels(const engine::Json& dump);

}  // namespace e2e
