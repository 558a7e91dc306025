// Stale save temporaries.
#include "foundation/shell/SaveTemporaries.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "engine/FileIO.h"
#include "engine/Log.h"

namespace {

// Picks out leftovers by two tests: the atomic-write parser must accept the name with a slot as
// its target, and the process id in the name must no longer be running. RemoveStaleSaveTemporaries
// looks at the folder's own entries, not at subfolders, and applies both tests before it deletes.
constexpr std::string_view kSlotPrefix = "SaveData";

// At least one digit must follow the prefix: "SaveData12" passes, "SaveData" and "SaveData1a" do
// not.
bool IsSlotName(std::string_view name) {
  if (name.size() <= kSlotPrefix.size() || name.substr(0, kSlotPrefix.size()) != kSlotPrefix) return false;
  for (char c : name.substr(kSlotPrefix.size()))
    if (c < '0' || c > '9') return false;
  return true;
}

// Another copy of the game still running may be writing its temporary right now.
bool WriterIsGone(long pid) {
  if (pid == static_cast<long>(::getpid())) return true;
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return true;  // no process writes with it
  // Signal 0 delivers nothing and only probes the process. ESRCH alone proves it gone; EPERM means
  // it runs under another user, so its file stays.
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

bool IsSaveTemporary(std::string_view fileName) {
  auto temporary = engine::ParseAtomicWriteTemporary(fileName);
  return temporary && IsSlotName(temporary->target);
}

int RemoveStaleSaveTemporaries(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  // A folder that is missing or cannot be opened counts as nothing to remove.
  if (error) return 0;
  int removed = 0;
  for (const auto& entry : entries) {
    std::string name = entry.path().filename().string();
    if (!IsSaveTemporary(name) || !entry.is_regular_file(error)) continue;
    if (!WriterIsGone(engine::ParseAtomicWriteTemporary(name)->pid)) continue;
    if (std::filesystem::remove(entry.path(), error)) {
      ++removed;
      engine::Log::Info("removed the stale save temporary " + name);
    }
  }
  return removed;
}
