// Asset sources.
#include "engine/AssetSource.h"

#include <algorithm>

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

void FolderAssetSource::BuildIndex() {
  index_.clear();
  indexed_ = true;
  std::error_code error;
  if (!std::filesystem::is_directory(root_, error)) return;
  for (auto it = std::filesystem::recursive_directory_iterator(root_, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    std::string relative = std::filesystem::relative(it->path(), root_, error).generic_string();
    // The first file wins when two differ only by extension; the build never writes such pairs.
    index_.emplace(AssetKey(relative), it->path());
  }
}

std::optional<std::filesystem::path> FolderAssetSource::FileOf(const std::string& path) {
  if (!indexed_) BuildIndex();
  auto it = index_.find(AssetKey(path));
  if (it == index_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> FolderAssetSource::Read(const std::string& path) {
  auto file = FileOf(path);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

}  // namespace engine
