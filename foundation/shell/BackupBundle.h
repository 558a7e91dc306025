// The backup bundle of all save slots: {"time": "yyyy/MM/dd HH:mm", "data": [save objects]} as
// UTF-8 JSON, zlib-compressed, Base64 text. Used by the cloud backup, the feedback upload and the
// restores; a restored bundle is outside input and is checked before anything is written.
#pragma once
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

struct BackupBundleContent {
  std::string time;
  engine::Json data = engine::Json::array();  // as found; RestoreSaves checks each entry
};

class BackupBundle {
 public:
  static constexpr int kFirstSlot = 0;
  static constexpr int kLastSlot = 27;

  // Reads a slot file by name ("SaveData3"); nothing when it does not exist or cannot be read.
  using SaveReader = std::function<std::optional<std::string>(const std::string& fileName)>;
  // Replaces a slot file by name with a JSON text; false when the write failed.
  using SaveWriter = std::function<bool(const std::string& fileName, const std::string& jsonText)>;

  static std::string TimeText(const std::tm& localTime);
  // The save object of every existing slot 0..27, in slot order; a file that is not a JSON
  // object is left out with a log line.
  static engine::Json GatherSaves(const SaveReader& read);
  // Nothing only when compression fails.
  static std::optional<std::string> Encode(const engine::Json& saves, const std::tm& localTime);
  // Base64, then zlib inflation with the size cap, then a JSON object with an array "data";
  // nothing (and a log line) otherwise.
  static std::optional<BackupBundleContent> Decode(std::string_view text);

  // "SaveData" followed by 0..27 in canonical decimal; nothing for any other name.
  static std::optional<int> SlotOfFileName(std::string_view fileName);
  // A JSON object with "Units", "VarData" and "Store".
  static bool LooksLikeSave(const engine::Json& value);
  // Writes each entry of `data` that names a slot and looks like a save, in order; every other
  // entry is skipped with a log line. Returns the number written.
  static int RestoreSaves(const engine::Json& data, const SaveWriter& write);
};
