// The resource service: data texts, save files and (further down) assets from archives and the
// built-in store.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/AssetSource.h"
#include "engine/Platform.h"

class ResManager {
 public:
  // Archive mode: when false, only the built-in store is read.
  static bool isLoadAssetBundle;
  // The persistent archive folder (persistent folder + "/AssetBundle/"), recorded when the
  // service is created so that overrides apply from the first request on.
  static std::string mFileWriteBaseUrl;

  explicit ResManager(const engine::Folders& folders);

  // The deciphered data text `url`: the override file mFileWriteBaseUrl + url + format (joined as
  // is, "Data/HeroData" + "json"), else the built-in text at url. Nothing, with an error naming
  // the text, when it is missing or cannot be deciphered.
  std::optional<std::string> LoadText(const std::string& url, const std::string& format);
  // Enciphers `info` and replaces folder//name atomically; false (old file intact) on failure.
  bool SaveFile(const std::string& folder, const std::string& name, const std::string& info);
  // The text of folder//name, or nothing when it is missing or cannot be read.
  std::optional<std::string> LoadFile(const std::string& folder, const std::string& name);

 private:
  engine::FolderAssetSource builtin_;
};
