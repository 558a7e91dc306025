// The levels a battle gives its computer generals: the reference level of the player's sortie, the
// difficulty offset, the general's level and its troop level. Plain integer rules; a real mean is a
// single float, and every conversion truncates toward zero unless a rule says it rounds.
#pragma once
#include <vector>

// The sortie's reference level. Below four generals, or at very hard (difficultLevel > 1), the
// mean level rounded to the nearest integer with halves to the even one. Otherwise the levels
// sorted from the highest, the q = n / 4 highest and q lowest left out, and the mean of the rest
// truncated. 0 for an empty sortie.
int ReferenceLevel(std::vector<int> levels, int difficultLevel);

// Added to a computer general's level: 0 on the player's side; else -6 easy (-1), -3 normal (0),
// -1 hard (1) and 0 for any other difficulty (very hard).
int DifficultyLevelOffset(int owner, int difficultLevel);

// The level a placed computer general is raised to: globalLevelAdd + levelAdd + reference level +
// offset, at least 1 (and at most the int range).
int ComputerGeneralLevel(int referenceLevel, int levelAdd, int globalLevelAdd, int offset);

// The troop level of a general: min(level, teamLev2) / teamLev1 + 1, capped at teamLimit + 1. A
// teamLev1 of 0 or less counts as 1.
int TroopLevel(int level, int teamLev1, int teamLev2, int teamLimit);
