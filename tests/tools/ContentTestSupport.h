// Shared fixtures of the content tool tests: the demo content and fresh folders.
#pragma once
#include <filesystem>
#include <random>
#include <string>

#include "tools/warbanner-data/ContentSet.h"

namespace contenttest {

inline std::filesystem::path DemoContent() { return WARBANNER_CONTENT_DIR; }

// The demo content read once per call; tests mutate their own copy.
inline datatool::ContentSet ReadDemo() {
  std::vector<datatool::ContentFault> faults;
  return datatool::ReadContentFolder(DemoContent(), faults);
}

class TempFolder {
 public:
  TempFolder() {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() /
            ("warbanner_content_" + std::to_string(device()) + "_" + std::to_string(device()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace contenttest
