// The duel's rules.
#include "screens/duel/DuelRules.h"

#include <cmath>

#include "foundation/data/CodeTables.h"

// With deltaX 96, a scale of -1 gives +96 and a scale of 1 gives -96; a scale of 0 counts as not
// mirrored.
float ForwardDeltaX(float deltaX, float spriteScaleX) { return spriteScaleX < 0 ? deltaX : -deltaX; }

// The direction is dropped: -200 at a unit length of 40 takes 200 / 100 = 2 seconds. unitLength
// must not be 0.
float MoveSeconds(float deltaX, float unitLength) { return std::fabs(deltaX) / (2.5f * unitLength); }

std::string MoveSoundFor(int teamType) {
  switch (teamType) {
    case TCKing:
    case TCKnight:
    case TCArchKnight:
    case TCWindMage:
    case TCXLKnight: return "Se24";
    case TCSiegeWorks:
    case TCForage1:
    case TCForage2: return "Se25";
    default: return "Se23";
  }
}

int CriticalHoldFrame(int teamType) { return teamType == TCArcher || teamType == TCArchKnight ? 1 : 0; }

// The cast drops the fraction, so 96.5 becomes 96.
int DistanceToMidpoint(float x, float midX) { return static_cast<int>(std::fabs(x - midX)); }

std::string WithLineBreaks(const std::string& msg) {
  std::string out;
  out.reserve(msg.size());
  for (size_t i = 0; i < msg.size(); ++i) {
    // The bounds test lets a lone backslash at the end be copied as it is.
    if (msg[i] == '\\' && i + 1 < msg.size() && msg[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += msg[i];
    }
  }
  return out;
}
