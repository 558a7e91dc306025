// Platform services.
#include "engine/Platform.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>

#include "engine/FileIO.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

Folders Folders::Resolve(const std::string& dataDirOverride, const std::string& assetsOverride,
                         const std::filesystem::path& programPath) {
  Folders folders;
  if (!dataDirOverride.empty()) {
    folders.persistent = dataDirOverride;
  } else if (!Env("WARBANNER_DATA_DIR").empty()) {
    folders.persistent = Env("WARBANNER_DATA_DIR");
  } else if (!Env("XDG_DATA_HOME").empty()) {
    folders.persistent = std::filesystem::path(Env("XDG_DATA_HOME")) / "warbanner";
  } else {
    std::string home = Env("HOME");
    folders.persistent = std::filesystem::path(home.empty() ? "." : home) / ".local/share/warbanner";
  }
  if (!assetsOverride.empty()) {
    folders.builtin = assetsOverride;
  } else if (!Env("WARBANNER_ASSETS_DIR").empty()) {
    folders.builtin = Env("WARBANNER_ASSETS_DIR");
  } else {
    std::error_code error;
    auto program = std::filesystem::weakly_canonical(programPath, error);
    folders.builtin = program.parent_path() / "resources";
  }
  return folders;
}

std::string LoadOrCreateDeviceId(const std::filesystem::path& persistentFolder) {
  auto file = persistentFolder / "device_id";
  if (auto existing = ReadFile(file)) {
    std::string id = *existing;
    id.erase(std::remove_if(id.begin(), id.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
             id.end());
    if (id.size() >= 16) return id;
  }
  std::random_device device;
  std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device() ^
                            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  static const char digits[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id += digits[generator() % 16];
  if (!WriteFileAtomic(file, id)) Log::Warning("device id could not be stored");
  return id;
}

SystemLanguage LanguageFromLocale(const std::string& locale) {
  std::string lower;
  for (char c : locale) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto starts = [&](const char* prefix) { return lower.rfind(prefix, 0) == 0; };
  if (lower.empty() || lower == "c" || lower == "posix" || starts("c.")) return SystemLanguage::Unknown;
  if (starts("zh")) {
    bool traditional = lower.find("tw") != std::string::npos || lower.find("hk") != std::string::npos ||
                       lower.find("mo") != std::string::npos || lower.find("hant") != std::string::npos;
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  if (starts("en")) return SystemLanguage::English;
  if (starts("ko")) return SystemLanguage::Korean;
  if (starts("ja")) return SystemLanguage::Japanese;
  return SystemLanguage::Other;
}

SystemLanguage SystemLanguageFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = Env(name);
    if (!value.empty()) return LanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

std::int64_t SystemWallClock::UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm SystemWallClock::LocalTime() {
  std::time_t now = static_cast<std::time_t>(UnixSeconds());
  std::tm result{};
  localtime_r(&now, &result);
  return result;
}

std::tm FixedWallClock::LocalTime() {
  std::time_t now = static_cast<std::time_t>(seconds_);
  std::tm result{};
  gmtime_r(&now, &result);
  return result;
}

}  // namespace engine
