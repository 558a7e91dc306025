// The victory rewards' arithmetic: the level the granted items are made for.
#pragma once
#include <vector>

// The mean level of the sortie, as a single float truncated toward zero; 0 for an empty sortie.
int RewardReferenceLevel(const std::vector<int>& sortieLevels);
