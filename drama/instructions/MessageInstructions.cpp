// The message and place-name steps.
#include "drama/instructions/MessageInstructions.h"

#include "drama/interpreter/DramaMessageControl.h"

const char* MessageBoxTypeName(int type) { return ""; }

void AddMessage(DramaMessageControl& dmc, const std::string& msg, kMessageBoxType type, bool isUnPage, bool isReturn,
                bool isWait) {}

void AddSetPlaceNameWithString(DramaMessageControl& dmc, const std::string& placeName) {}
