// The duel's arithmetic and choices as plain functions: which way a fighter's "forward" runs, the
// sound of its steps, the frame its critical strike holds, the distance to the stage's midpoint and
// the line breaks of a spoken line.
#pragma once
#include <string>

// The change of x for a move of `deltaX` (positive forward): a mirrored sprite faces +x.
float ForwardDeltaX(float deltaX, float spriteScaleX);
// Seconds a move of `deltaX` takes: 2.5 unit lengths a second.
float MoveSeconds(float deltaX, float unitLength);
// "Se" plus the number of the troop type's footsteps.
std::string MoveSoundFor(int teamType);
// The attack frame a critical strike holds during its flash: archers draw on frame 1.
int CriticalHoldFrame(int teamType);
// The whole units between a fighter at `x` and the midpoint `midX`.
int DistanceToMidpoint(float x, float midX);
// Every backslash followed by n becomes a line break.
std::string WithLineBreaks(const std::string& msg);
