// One asset archive: a zip file read through libzip, checked when it is opened because a
// downloaded archive is outside input.
#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"

struct zip;

class AssetArchive {
 public:
  // Larger entries are refused: no asset of the game comes near it.
  static constexpr size_t kDefaultEntryLimit = size_t{64} << 20;

  // Opens the zip file at `file` as the archive `name`. A missing file gives nothing silently;
  // a malformed zip, an entry name that would escape the archive, an entry over `entryLimit` or
  // an unreadable meta entry gives nothing with a logged error.
  static std::unique_ptr<AssetArchive> Open(const std::filesystem::path& file, const std::string& name,
                                            size_t entryLimit = kDefaultEntryLimit);
  ~AssetArchive();
  AssetArchive(const AssetArchive&) = delete;
  AssetArchive& operator=(const AssetArchive&) = delete;

  const std::string& Name() const { return name_; }
  const std::filesystem::path& File() const { return file_; }
  // Asset entry names in archive order (the meta entry and folders left out).
  const std::vector<std::string>& AssetNames() const { return assetNames_; }
  bool Has(const std::string& entry) const;
  // The bytes of an entry; nothing (with a logged error) when it is damaged.
  std::optional<std::string> Read(const std::string& entry) const;
  // What the meta entry says of an entry ("kind", "pivot", "border"), or null.
  const engine::Json& MetaOf(const std::string& entry) const;

 private:
  AssetArchive() = default;
  zip* zip_ = nullptr;
  std::string name_;
  std::filesystem::path file_;
  size_t entryLimit_ = kDefaultEntryLimit;
  std::vector<std::string> assetNames_;
  engine::Json meta_;
};

// Writes a zip file of (entry name, bytes) pairs in the given order, replacing `file`; entries are
// deflated and dated at a fixed time so that the same input packs to the same bytes. False with
// a logged error on failure.
bool WriteZipArchive(const std::filesystem::path& file,
                     const std::vector<std::pair<std::string, std::string>>& entries);

// Whether a zip entry name stays inside its archive: relative, no "." or ".." segments, no
// backslashes or control characters.
bool IsSafeEntryName(const std::string& entry);
