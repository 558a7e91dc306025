// The end-to-end harness: the program as a child process.
#include "tests/e2e/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/fixtures/TempFolder.h"

// Starts the program as a headless child process, waits for it under a time limit and turns what
// it left behind into a ProgramRun. The script, both output streams and the UI dumps pass through
// files in a temporary folder, so nothing has to be drained while the child runs. RunProgram reads
// them back once Spawn has returned, and the lookups at the end search a single parsed dump by
// path.
extern char** environ;

namespace e2e {
namespace {

// A file that cannot be opened reads as an empty string, so a child that never started yields
// empty output and no dumps.
std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteWhole(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// Runs `args` with its streams sent to the two files; the exit code, 128 + N for signal N. A program
// still running after `timeoutSeconds` is killed, so a hung run fails the test instead of holding it.
int Spawn(const std::vector<std::string>& args, const std::filesystem::path& out, const std::filesystem::path& err,
          int timeoutSeconds, std::string& problem) {
  // The pointers refer to the strings in `args`, not to copies, and the closing null marks the end
  // of the list for posix_spawn.
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Reading standard input gives end of file at once, so the child cannot block on a terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so strerror gets that value and not errno.
  if (spawned != 0) {
    problem = "cannot start " + args[0] + ": " + std::strerror(spawned);
    return -1;
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  while (true) {
    // WNOHANG makes waitpid return 0 while the child still runs, which lets the loop check the
    // deadline; an EINTR just leads to the next poll.
    pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) break;
    if (ended < 0 && errno != EINTR) {
      problem = std::string("cannot wait for the program: ") + std::strerror(errno);
      return -1;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      // The blocking waitpid reaps the killed child and fills `status`, so a timeout normally
      // returns 128 + 9 = 137. A child that ended just before the kill keeps its own exit code,
      // but `problem` is set all the same.
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      problem = "the program did not end within " + std::to_string(timeoutSeconds) + " s and was killed";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

// The first entry with this path wins. The pointer refers into `dump` and is valid only as long as
// that is; null means no such entry.
const engine::Json* Entry(const engine::Json& dump, const char* list, const std::string& path) {
  const engine::Json& entries = engine::Member(dump, list);
  if (!entries.is_array()) return nullptr;
  for (const engine::Json& entry : entries)
    if (engine::ReadText(entry, "path") == path) return &entry;
  return nullptr;
}

}  // namespace

// Includes the line RunProgram appends when starting or waiting failed.
std::vector<std::string> ProgramRun::ErrorLines() const {
  std::vector<std::string> lines;
  std::istringstream in(errors);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The static empty object gives the reference something lasting to refer to when there are no
// dumps.
const engine::Json& ProgramRun::LastDump() const {
  static const engine::Json empty = engine::Json::object();
  return dumps.empty() ? empty : dumps.back();
}

ProgramRun RunProgram(const std::string& script, const ProgramOptions& options) {
  TempFolder folder;
  // A caller that passes its own folder can read the saves after the run.
  std::filesystem::path dataDir = options.dataDir.empty() ? folder / "data" : options.dataDir;
  std::filesystem::create_directories(dataDir);
  WriteWhole(folder / "script.txt", script);
  std::vector<std::string> args = {WARBANNER_PROGRAM, "--headless",
                                   "--data-dir",      dataDir.string(),
                                   "--input-script",  (folder / "script.txt").string(),
                                   "--dump-ui",       (folder / "ui.jsonl").string(),
                                   "--seed",          std::to_string(options.seed)};
  args.insert(args.end(), options.args.begin(), options.args.end());

  ProgramRun run;
  std::string problem;
  run.exitCode = Spawn(args, folder / "out.txt", folder / "err.txt", options.timeoutSeconds, problem);
  run.output = ReadWhole(folder / "out.txt");
  // What the program wrote up to its end (a killed one too), then what went wrong around it.
  run.errors = ReadWhole(folder / "err.txt") + (problem.empty() ? "" : problem + "\n");
  std::istringstream dumps(ReadWhole(folder / "ui.jsonl"));
  for (std::string line; std::getline(dumps, line);) {
    // A line that does not parse is kept as a text, so the check that reads it fails visibly.
    auto parsed = engine::ParseJson(line);
    run.dumps.push_back(parsed ? *parsed : engine::Json(line));
  }
  return run;
}

// No value means no entry at this path, which differs from an entry whose text is empty.
std::optional<std::string> TextAt(const engine::Json& dump, const std::string& path) {
  if (const engine::Json* entry = Entry(dump, "texts", path)) return engine::ReadText(*entry, "text");
  return std::nullopt;
}

std::optional<bool> ButtonInteractable(const engine::Json& dump, const std::string& path) {
  if (const engine::Json* entry = Entry(dump, "buttons", path)) return engine::ReadBool(*entry, "interactable");
  return std::nullopt;
}

std::optional<bool> ToggleIsOn(const engine::Json& dump, const std::string& path) {
  if (const engine::Json* entry = Entry(dump, "toggles", path)) return engine::ReadBool(*entry, "isOn");
  return std::nullopt;
}

std::vector<std::string> Panels(const engine::Json& dump) { return engine::ReadTextList(dump, "panels"); }

}  // namespace e2e
