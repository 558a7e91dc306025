// Slot files in the persistent folder.
#include "screens/system/SaveSlotFiles.h"

#include <filesystem>

#include "engine/Engine.h"
#include "foundation/shell/ResManager.h"

namespace {

// Joins slot file names to the persistent folder; existence is asked of the file system directly,
// while texts pass through ResManager's LoadFile and SaveFile.
std::filesystem::path Folder() { return engine::Engine::Get().folders().persistent; }

}  // namespace

bool SaveSlotFiles::Exists(const std::string& fileName) {
  // With an error code, a file system failure gives false instead of an exception.
  std::error_code error;
  return std::filesystem::is_regular_file(Folder() / fileName, error);
}

std::optional<std::string> SaveSlotFiles::Read(const std::string& fileName) {
  return ResManager::Instance()->LoadFile(Folder().string(), fileName);
}

SlotRow SaveSlotFiles::ReadRow(int slot) {
  std::string fileName = SaveSlotRules::FileName(slot);
  bool exists = Exists(fileName);
  // A missing file is not read and gives an empty row; an existing one that cannot be read gives a
  // damaged row.
  return SaveSlotRules::ReadSlotRow(exists, exists ? Read(fileName) : std::nullopt);
}

BackupBundle::SaveReader SaveSlotFiles::Reader() {
  return [](const std::string& fileName) { return Read(fileName); };
}

BackupBundle::SaveWriter SaveSlotFiles::Writer() {
  return [](const std::string& fileName, const std::string& jsonText) {
    return ResManager::Instance()->SaveFile(Folder().string(), fileName, jsonText);
  };
}
