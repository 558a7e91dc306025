// The slot files of the persistent folder as the save screens read and write them: through the
// resource service, enciphered, by slot file name.
#pragma once
#include <optional>
#include <string>

#include "foundation/shell/BackupBundle.h"
#include "screens/system/SaveSlotRules.h"

class SaveSlotFiles {
 public:
  static bool Exists(const std::string& fileName);
  // The deciphered text; nothing when the file is missing or cannot be read.
  static std::optional<std::string> Read(const std::string& fileName);
  static SlotRow ReadRow(int slot);

  static BackupBundle::SaveReader Reader();
  static BackupBundle::SaveWriter Writer();
};
