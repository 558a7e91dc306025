// Builders of the message box and of the place name.
#pragma once
#include <string>

#include "battle/MessageBoxType.h"

class DramaMessageControl;

// The member's name, for the step's description.
const char* MessageBoxTypeName(int type);
// How long the box stays before closing itself: a map message that does not wait goes after 2 s,
// every other stays until tapped.
float MessageCloseSeconds(int type, bool isWait);
// isUnPage and isReturn have no effect.
void AddMessage(DramaMessageControl& dmc, const std::string& msg, kMessageBoxType type, bool isUnPage, bool isReturn,
                bool isWait);
void AddSetPlaceNameWithString(DramaMessageControl& dmc, const std::string& placeName);
