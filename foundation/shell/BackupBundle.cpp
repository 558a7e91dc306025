// The backup bundle codec and the checked restore.
#include "foundation/shell/BackupBundle.h"

#include <cstdio>

#include "engine/Log.h"
#include "foundation/shell/Base64.h"
#include "foundation/shell/SaveCodec.h"
#include "foundation/shell/ZlibComdivss.h"

namespace {

// Packs save slots into one text and unpacks them again. GatherSaves collects the slot objects
// through a reader callback, and Encode adds a time, then serialises, compresses and Base64-codes
// the result. Decode undoes those layers in reverse and stops at the first that fails.
// RestoreSaves then judges the entries one by one and hands the accepted ones to a writer
// callback. No state is kept between calls, and slot files are reached only through the callbacks.
constexpr std::string_view kSavePrefix = "SaveData";

}  // namespace

std::string BackupBundle::TimeText(const std::tm& localTime) {
  // std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 2 prints as
  // 2024/03.
  char text[64];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", localTime.tm_year + 1900, localTime.tm_mon + 1,
                localTime.tm_mday, localTime.tm_hour, localTime.tm_min);
  return text;
}

engine::Json BackupBundle::GatherSaves(const SaveReader& read) {
  engine::Json saves = engine::Json::array();
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
    std::string name = std::string(kSavePrefix) + std::to_string(slot);
    auto text = read(name);
    // A slot without a file is normal and leaves no log line. The array can therefore be shorter
    // than 28, and an entry's index is not its slot number.
    if (!text) continue;
    auto save = engine::ParseJson(*text);
    if (!save || !save->is_object()) {
      engine::Log::Warning("backup bundle: " + name + " is not a save object and is left out");
      continue;
    }
    saves.push_back(std::move(*save));
  }
  return saves;
}

std::optional<std::string> BackupBundle::Encode(const engine::Json& saves, const std::tm& localTime) {
  engine::Json bundle = engine::Json::object();
  bundle["time"] = TimeText(localTime);
  bundle["data"] = saves;
  auto packed = ZlibComdivss::compressBytes(engine::Dump(bundle));
  if (!packed) return std::nullopt;
  return Base64::Encode(*packed);
}

std::optional<BackupBundleContent> BackupBundle::Decode(std::string_view text) {
  auto packed = Base64::Decode(text);
  if (!packed) {
    engine::Log::Error("backup bundle: not Base64 text");
    return std::nullopt;
  }
  auto json = ZlibComdivss::DecomdivssBytes(*packed);
  if (!json) {
    engine::Log::Error("backup bundle: not a complete zlib stream within the size limit");
    return std::nullopt;
  }
  auto bundle = engine::ParseJson(*json);
  if (!bundle || !bundle->is_object() || !engine::Member(*bundle, "data").is_array()) {
    engine::Log::Error("backup bundle: not a JSON object with an array \"data\"");
    return std::nullopt;
  }
  BackupBundleContent content;
  content.time = engine::ReadText(*bundle, "time");
  content.data = std::move((*bundle)["data"]);
  return content;
}

std::optional<int> BackupBundle::SlotOfFileName(std::string_view fileName) {
  if (fileName.substr(0, kSavePrefix.size()) != kSavePrefix) return std::nullopt;
  std::string_view digits = fileName.substr(kSavePrefix.size());
  // Two digits are enough for 27, and the cap keeps the sum below small. "27" gives 2, then 2 * 10
  // + 7 = 27; "28" passes the digit loop and fails the range check after it.
  if (digits.empty() || digits.size() > 2) return std::nullopt;
  if (digits.size() == 2 && digits[0] == '0') return std::nullopt;  // "05" is not canonical
  int slot = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    slot = slot * 10 + (c - '0');
  }
  if (slot < kFirstSlot || slot > kLastSlot) return std::nullopt;
  return slot;
}

bool BackupBundle::LooksLikeSave(const engine::Json& value) {
  return value.is_object() && value.contains("Units") && value.contains("VarData") && value.contains("Store");
}

int BackupBundle::RestoreSaves(const engine::Json& data, const SaveWriter& write) {
  if (!data.is_array()) return 0;
  // Counts successful writes, not distinct slots: two entries naming the same slot are both
  // written, and the later one stands.
  int written = 0;
  for (size_t index = 0; index < data.size(); ++index) {
    const engine::Json& entry = data[index];
    std::string where = "backup restore: entry " + std::to_string(index);
    const engine::Json& name = engine::Member(entry, "FileName");
    // The name comes from the entry itself and becomes the file name given to the writer, so
    // anything but a canonical slot name must be stopped here, before the write.
    if (!name.is_string() || !SlotOfFileName(name.get<std::string>())) {
      engine::Log::Warning(where + " does not name a save slot 0..27; skipped");
      continue;
    }
    if (!LooksLikeSave(entry)) {
      engine::Log::Warning(where + " is not a save; skipped");
      continue;
    }
    std::string fileName = name.get<std::string>();
    // A restored save keeps its content; its digest is written afresh.
    if (write(fileName, SaveCodec::SealedText(entry))) {
      ++written;
    } else {
      engine::Log::Error(where + ": " + fileName + " could not be written");
    }
  }
  return written;
}
