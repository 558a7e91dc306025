// Builders of the music and sound-effect instructions.
#pragma once
#include <string>

class DramaMessageControl;

// isLoop is not read: music always loops.
void AddPlayBGMWithFileName(DramaMessageControl& dmc, const std::string& filename, bool isLoop, bool isEnd);
void AddPlayAudioWithFileName(DramaMessageControl& dmc, const std::string& filename, bool isLoop, bool isEnd);
