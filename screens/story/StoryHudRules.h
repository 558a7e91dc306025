// Numbers the story screens show, as plain functions.
#pragma once

// The loyalty bar's fill for an ambition: ambition / 100 as a real number (0 to 100 fills 0 to 1;
// the bar clamps anything beyond).
inline float LoyalBarValue(int ambition) { return static_cast<float>(ambition) / 100.0f; }
