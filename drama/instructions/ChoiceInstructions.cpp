// The choice instruction's step.
#include "drama/instructions/ChoiceInstructions.h"

#include "drama/interpreter/DramaMessageControl.h"

void AddInteractionWithWord1(DramaMessageControl& dmc, const std::string& word1, const std::vector<DramasData>& choice1,
                             const std::string& word2, const std::vector<DramasData>& choice2, const std::string& word3,
                             const std::vector<DramasData>& choice3) {}
