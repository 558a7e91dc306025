// Builders of the message box and of the place name.
#pragma once
#include <string>

class DramaMessageControl;

enum kMessageBoxType {
  kMessageBoxTypeMagicName = 0,
  kMessageBoxTypeHeroLvUp = 1,
  kMessageBoxTypeEquipLvUp = 2,
  kMessageBoxTypeMassWord = 3,
  kMessageBoxTypeMapMsg = 4,
};

// The member's name, for the step's description.
const char* MessageBoxTypeName(int type);
// isUnPage and isReturn have no effect.
void AddMessage(DramaMessageControl& dmc, const std::string& msg, kMessageBoxType type, bool isUnPage, bool isReturn,
                bool isWait);
void AddSetPlaceNameWithString(DramaMessageControl& dmc, const std::string& placeName);
