// The battle HUD's decisions as plain functions over plain data: the banner's side text, the unit
// panel's anchor, who still has to act, the strategy list with copied strategies, and the timing
// of a strategy's call animation. GameLayerUI gathers the inputs and applies the results.
#pragma once
#include <vector>

struct MagicData;

namespace GameLayerUIRules {

// The text number of the side's name on the turn banner: 137 player, 138 friend, 136 enemy; -1
// (no text) for any other side.
int TurnSideText(int owner);

// The unit panel sits at the upper anchor for units below row 1 (row 0 is the top row), so it
// never covers the unit it describes.
bool UnitPanelAtUpperAnchor(int tileRow);

// One player unit as the end-of-turn check sees it.
struct UnitTurnState {
  int logicalState = 0;
  int chaos = 0;  // turns of chaos left; a chaotic unit counts as done
};
// The index of the first unit that can still act (not ended and not chaotic); -1 when none can.
int FirstUnitStillToAct(const std::vector<UnitTurnState>& units);

// The strategy list: the unit's own, then (with the copy effect) each neighbour's strategies it
// does not hold yet, neighbours in the order given, each in its own order; sorted by number.
// Sameness is the same strategy record.
std::vector<const MagicData*> StrategyList(const std::vector<const MagicData*>& own,
                                           const std::vector<std::vector<const MagicData*>>& neighbours,
                                           bool copiesNeighbours);

// How a strategy's call animation of `frameCount` frames plays.
struct MagicCallTiming {
  bool startsAtCorner = false;  // animation 5 flies in from the canvas corner
  float moveSeconds = 0;        // its flight to the centre (0: at once)
  float holdSeconds = 0;        // the interval after the flight (or the whole wait)
  float Total() const { return moveSeconds + holdSeconds; }
};
inline constexpr float kMagicCallFrameSeconds = 0.15f;
MagicCallTiming MagicCallTimingFor(int numAnimCall, int frameCount);

}  // namespace GameLayerUIRules
