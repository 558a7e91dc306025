// File helpers: whole-file reads and atomic replacing writes.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces `path` atomically: a temporary file in the same folder is written, flushed and renamed
// over the target. On any failure the old file is untouched, the temporary is removed and false
// is returned. Missing parent folders are created.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// A temporary that WriteFileAtomic names "<target>.tmp<pid>_<count>_<random>" beside its target.
struct AtomicWriteTemporary {
  std::string target;  // the file name it was to replace
  long pid = 0;        // the writing process
};
// The parts of such a name, or nothing for any other file name.
std::optional<AtomicWriteTemporary> ParseAtomicWriteTemporary(std::string_view fileName);

// Test hook: called after the temporary is written and before the rename. Returning false
// simulates a crash at that point (the rename never happens).
void SetAtomicWriteHookForTests(std::function<bool(const std::filesystem::path& temp)> hook);

}  // namespace engine
