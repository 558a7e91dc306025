// A fresh folder per test, removed afterwards.
#pragma once
#include <filesystem>
#include <random>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    // Two random numbers in the name make it very unlikely that two runs share a folder.
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() /
            ("warbanner_test_" + std::to_string(device()) + "_" + std::to_string(device()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // With an error_code, remove_all reports file system errors there instead of throwing them out
    // of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  // Two copies would own the same path, and the first one destroyed would delete the folder under
  // the other.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};
