// Stored settings.
#include "engine/Settings.h"

#include "engine/FileIO.h"
#include "engine/Log.h"

namespace engine {

// Keeps settings as one JSON object in memory and writes it out only on Save. Open discards
// whatever was set before it, so it comes first. Changes raise a dirty flag that a successful save
// clears, and reads fall back when a key is missing or holds another type.
void Settings::Open(const std::filesystem::path& file) {
  file_ = file;
  values_ = Json::object();
  dirty_ = false;
  auto bytes = ReadFile(file);
  if (!bytes) return;
  auto parsed = ParseJson(*bytes);
  if (!parsed || !parsed->is_object()) {
    Log::Error("settings file " + file.string() + " is malformed; using defaults");
    std::error_code error;
    std::filesystem::path aside = file;
    aside += ".bad";
    // The error-code overload keeps a failed rename from throwing; the values are already empty by
    // then, so startup goes on with defaults.
    std::filesystem::rename(file, aside, error);
    return;
  }
  values_ = std::move(*parsed);
}

int Settings::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_number() ? ToInt(*it) : fallback;
}

void Settings::SetInt(const std::string& key, int value) {
  values_[key] = value;
  dirty_ = true;
}

float Settings::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_number() ? ToFloat(*it) : fallback;
}

void Settings::SetFloat(const std::string& key, float value) {
  values_[key] = value;
  dirty_ = true;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void Settings::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

bool Settings::HasKey(const std::string& key) const { return values_.contains(key); }

void Settings::DeleteKey(const std::string& key) {
  // Removing an unknown key changes nothing and so causes no write.
  if (values_.erase(key) > 0) dirty_ = true;
}

void Settings::DeleteAll() {
  values_ = Json::object();
  dirty_ = true;
}

bool Settings::Save() {
  // Without a file this reports success but writes nothing.
  if (file_.empty() || !dirty_) return true;
  // On failure the dirty flag stays set, so the next Save tries again.
  if (!WriteFileAtomic(file_, Dump(values_))) return false;
  dirty_ = false;
  return true;
}

}  // namespace engine
