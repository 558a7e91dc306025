// Platform services: folders, device identifier, system language, clipboard and wall clock.
#pragma once
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct Folders {
  std::filesystem::path persistent;  // saves, settings, downloaded archives
  std::filesystem::path builtin;     // the content build's resource folder

  // Persistent: `dataDirOverride`, else $WARBANNER_DATA_DIR, else $XDG_DATA_HOME/warbanner, else
  // ~/.local/share/warbanner. Built-in: `assetsOverride`, else $WARBANNER_ASSETS_DIR, else the
  // "resources" folder next to the program.
  static Folders Resolve(const std::string& dataDirOverride, const std::string& assetsOverride,
                         const std::filesystem::path& programPath);
};

// A random identifier created on first use and kept in the persistent folder.
std::string LoadOrCreateDeviceId(const std::filesystem::path& persistentFolder);

enum class SystemLanguage { Unknown, ChineseSimplified, ChineseTraditional, English, Korean, Japanese, Other };

// From a locale name such as "zh_CN.UTF-8" or "zh_TW".
SystemLanguage LanguageFromLocale(const std::string& locale);
// From LC_ALL, LC_MESSAGES or LANG.
SystemLanguage SystemLanguageFromEnvironment();

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() = 0;
};

class MemoryClipboard : public Clipboard {
 public:
  void SetText(const std::string& text) override { text_ = text; }
  std::string GetText() override { return text_; }

 private:
  std::string text_;
};

// Calendar time, injectable for tests.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::int64_t UnixSeconds() = 0;
  virtual std::tm LocalTime() = 0;
};

class SystemWallClock : public WallClock {
 public:
  std::int64_t UnixSeconds() override;
  std::tm LocalTime() override;
};

class FixedWallClock : public WallClock {
 public:
  explicit FixedWallClock(std::int64_t unixSeconds) : seconds_(unixSeconds) {}
  void Set(std::int64_t unixSeconds) { seconds_ = unixSeconds; }
  std::int64_t UnixSeconds() override { return seconds_; }
  // Broken down in UTC so tests read the same everywhere.
  std::tm LocalTime() override;

 private:
  std::int64_t seconds_;
};

}  // namespace engine
