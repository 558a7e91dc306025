// Stored key-value settings: a JSON file in the persistent folder. Writes are visible at once and
// reach the file on Save (and at clean exit), atomically.
#pragma once
#include <filesystem>
#include <string>

#include "engine/Json.h"

namespace engine {

class Settings {
 public:
  // In memory only until Open gives it a file.
  Settings() = default;

  // Reads the file; a missing file starts empty, a malformed one is reported and replaced by
  // defaults (the bad file is kept aside as "<name>.bad").
  void Open(const std::filesystem::path& file);
  const std::filesystem::path& File() const { return file_; }

  int GetInt(const std::string& key, int fallback = 0) const;
  void SetInt(const std::string& key, int value);
  float GetFloat(const std::string& key, float fallback = 0) const;
  void SetFloat(const std::string& key, float value);
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes the file when something changed; false when the write failed.
  bool Save();

 private:
  std::filesystem::path file_;
  Json values_ = Json::object();
  bool dirty_ = false;
};

}  // namespace engine
