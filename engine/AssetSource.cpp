// Asset sources.
#include "engine/AssetSource.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "engine/FileIO.h"

namespace engine {

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string AssetKey(const std::string& path) {
  std::string key = LowerCase(path);
  std::replace(key.begin(), key.end(), '\\', '/');
  while (!key.empty() && key.front() == '/') key.erase(key.begin());
  size_t slash = key.rfind('/');
  size_t dot = key.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) key.erase(dot);
  return key;
}

FolderAssetSource::FolderAssetSource(std::filesystem::path root) : root_(std::move(root)) {}

// The walk reads folders through their descriptors and builds each path below the root as text:
// nothing is resolved, so a start-up over thousands of built files costs a few directory reads.
// Folder links are not followed (every file found lies below the root); a link to a file is
// indexed as the file it names.
void FolderAssetSource::BuildIndex() {
  index_.clear();
  indexed_ = true;
  int folder = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) IndexFolder(folder, "");
}

void FolderAssetSource::IndexFolder(int folder, const std::string& prefix) {
  DIR* dir = ::fdopendir(folder);
  if (!dir) {
    ::close(folder);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    unsigned char type = entry->d_type;
    struct stat status {};
    if (type == DT_UNKNOWN && ::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0)
      type = S_ISDIR(status.st_mode)   ? DT_DIR
             : S_ISLNK(status.st_mode) ? DT_LNK
             : S_ISREG(status.st_mode) ? DT_REG
                                       : type;
    if (type == DT_LNK && ::fstatat(::dirfd(dir), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode))
      type = DT_REG;
    std::string relative = prefix;
    relative += name;
    if (type == DT_DIR) {
      int child = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (child >= 0) IndexFolder(child, relative + '/');
    } else if (type == DT_REG) {
      // The first file wins when two differ only by extension; the build never writes such pairs.
      index_.emplace(AssetKey(relative), std::move(relative));
    }
  }
  ::closedir(dir);
}

std::optional<std::filesystem::path> FolderAssetSource::FileOf(const std::string& path) {
  if (!indexed_) BuildIndex();
  auto it = index_.find(AssetKey(path));
  if (it == index_.end()) return std::nullopt;
  return root_ / it->second;
}

std::optional<std::string> FolderAssetSource::Read(const std::string& path) {
  auto file = FileOf(path);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

}  // namespace engine
