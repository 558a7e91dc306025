// Builder of the choice instruction: the choice box with two or three answers, each answer
// running its own child drama.
#pragma once
#include <string>
#include <vector>

#include "foundation/data/DramaRecords.h"

class DramaMessageControl;

void AddInteractionWithWord1(DramaMessageControl& dmc, const std::string& word1, const std::vector<DramasData>& choice1,
                             const std::string& word2, const std::vector<DramasData>& choice2, const std::string& word3,
                             const std::vector<DramasData>& choice3);
