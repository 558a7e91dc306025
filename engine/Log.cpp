// Engine logging.
#include "engine/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  bool enabled = true;
  int nextSink = 1;
  std::map<int, Log::Sink> sinks;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  std::vector<Sink> sinks;
  bool toConsole;
  {
    std::lock_guard lock(state.mutex);
    toConsole = state.enabled || level == LogLevel::Error;
    for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
  }
  LogLine line{level, std::string(text)};
  if (toConsole) std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.text.c_str());
  for (auto& sink : sinks) sink(line);
}

void Log::SetEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().enabled = enabled;
}

bool Log::IsEnabled() {
  std::lock_guard lock(State().mutex);
  return State().enabled;
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  int id = State().nextSink++;
  State().sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(State().mutex);
  State().sinks.erase(id);
}

void Log::Reset() {
  std::lock_guard lock(State().mutex);
  State().enabled = true;
}

LogCapture::LogCapture() {
  sinkId_ = Log::AddSink([this](const LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (auto& line : lines_) n += line.level == level ? 1 : 0;
  return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

std::string LogCapture::All() const {
  std::lock_guard lock(mutex_);
  std::string all;
  for (auto& line : lines_) all += std::string(LevelName(line.level)) + ": " + line.text + "\n";
  return all;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
