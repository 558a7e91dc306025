// The music and sound steps.
#include "drama/instructions/SoundInstructions.h"

#include "drama/interpreter/DramaMessageControl.h"

void AddPlayBGMWithFileName(DramaMessageControl& dmc, const std::string& filename, bool isLoop, bool isEnd) {}

void AddPlayAudioWithFileName(DramaMessageControl& dmc, const std::string& filename, bool isLoop, bool isEnd) {}
