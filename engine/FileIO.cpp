// File helpers.
#include "engine/FileIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <random>

#include "engine/Log.h"

namespace engine {
namespace {

// Empty unless a test sets it, and an empty std::function tests false, so WriteFileAtomic then
// skips the call.
std::function<bool(const std::filesystem::path&)>& Hook() {
  static std::function<bool(const std::filesystem::path&)> hook;
  return hook;
}

constexpr std::string_view kTempMark = ".tmp";

// Gives for example ".tmp4211_0_73914": process id, count within the process, random number.
// Processes and threads writing the same target thus get different temporaries.
// ParseAtomicWriteTemporary reads this form, so the two must change together.
std::string TempSuffix() {
  static std::atomic<unsigned> counter{0};
  std::random_device device;
  return std::string(kTempMark) + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" +
         std::to_string(device() % 100000);
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // write may take fewer bytes than asked for, so the loop goes on from where it stopped; a call
    // interrupted by a signal is simply repeated.
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

// Returns nullopt only when the file cannot be opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Straight into one string sized from the file, not through a growing stream and a copy; read
  // to the end, in case the file grew. As a stream copy would, a read error ends the read.
  std::string bytes;
  char buffer[16 * 1024];
  try {
    std::error_code error;
    if (std::uintmax_t size = std::filesystem::file_size(path, error); !error) bytes.reserve(size);
    while (std::streamsize got = in.rdbuf()->sgetn(buffer, sizeof buffer)) bytes.append(buffer, got);
  } catch (...) {
  }
  return bytes;
}

// Splits "save.json.tmp4211_0_73914" into "save.json" and 4211. The last mark counts, so the
// target's own name may contain ".tmp".
std::optional<AtomicWriteTemporary> ParseAtomicWriteTemporary(std::string_view fileName) {
  size_t mark = fileName.rfind(kTempMark);
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  // Three decimal numbers joined by '_': pid, count, random.
  std::string_view rest = fileName.substr(mark + kTempMark.size());
  long numbers[3] = {};
  for (int i = 0; i < 3; ++i) {
    size_t digits = 0;
    // The cap of 12 digits keeps the sum within a 64-bit long; a longer number fails at the next
    // separator or end check.
    while (digits < rest.size() && digits < 12 && rest[digits] >= '0' && rest[digits] <= '9')
      numbers[i] = numbers[i] * 10 + (rest[digits++] - '0');
    if (digits == 0) return std::nullopt;
    rest.remove_prefix(digits);
    if (i < 2) {
      if (rest.empty() || rest[0] != '_') return std::nullopt;
      rest.remove_prefix(1);
    }
  }
  if (!rest.empty()) return std::nullopt;
  return AtomicWriteTemporary{std::string(fileName.substr(0, mark)), numbers[0]};
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  // The temporary lies beside the target, so the rename stays within one file system and replaces
  // the target in one step.
  std::filesystem::path temp = path;
  temp += TempSuffix();
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("cannot write " + path.string());
    return false;
  }
  // The bytes are synced before the rename, so the target's name never passes to data still
  // unwritten. close stands left of && so that it runs after a failure too.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok && Hook()) ok = Hook()(temp);
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::filesystem::remove(temp, error);
    Log::Error("cannot write " + path.string());
  }
  return ok;
}

void SetAtomicWriteHookForTests(std::function<bool(const std::filesystem::path&)> hook) { Hook() = std::move(hook); }

}  // namespace engine
