// The battle HUD's rules.
#include "screens/battle/GameLayerUIRules.h"

#include <algorithm>

#include "battle/BattleEnums.h"
#include "foundation/data/TableRecords.h"

namespace GameLayerUIRules {

namespace {

constexpr int kFlyingCall = 5;
constexpr float kFlyingCallHold = 1.6f;
constexpr float kCallTail = 0.6f;

}  // namespace

int TurnSideText(int owner) {
  switch (owner) {
    case OwnerPlayer: return 137;
    case OwnerFriend: return 138;
    case OwnerEnemy: return 136;
    default: return -1;
  }
}

bool UnitPanelAtUpperAnchor(int tileRow) { return tileRow > 1; }

int FirstUnitStillToAct(const std::vector<UnitTurnState>& units) {
  // The scan stops at the first match, so the caller's list order decides which unit is picked. An
  // empty list falls through to -1, the same answer as when every unit is done.
  for (size_t i = 0; i < units.size(); ++i)
    if (units[i].logicalState != LogicalStateEnd && units[i].chaos <= 0) return static_cast<int>(i);
  return -1;
}

std::vector<const MagicData*> StrategyList(const std::vector<const MagicData*>& own,
                                           const std::vector<std::vector<const MagicData*>>& neighbours,
                                           bool copiesNeighbours) {
  std::vector<const MagicData*> list = own;
  if (copiesNeighbours)
    for (const auto& theirs : neighbours)
      for (const MagicData* magic : theirs)
        if (magic && std::find(list.begin(), list.end(), magic) == list.end()) list.push_back(magic);
  // Nulls can still come in through the unit's own list, and the sort below reads num through each
  // pointer, so they must go first.
  std::erase(list, nullptr);
  // Stable, so strategies with equal numbers keep the order they were gathered in, the unit's own
  // ahead of copied ones.
  std::stable_sort(list.begin(), list.end(), [](const MagicData* a, const MagicData* b) { return a->num < b->num; });
  return list;
}

MagicCallTiming MagicCallTimingFor(int numAnimCall, int frameCount) {
  float frames = kMagicCallFrameSeconds * static_cast<float>(std::max(frameCount, 0));
  MagicCallTiming timing;
  if (numAnimCall == kFlyingCall) {
    timing.startsAtCorner = true;
    // With 20 frames the animation lasts 3.0 s: 1.4 s of flight, then the 1.6 s hold. With 10
    // frames (1.5 s) the flight is clamped to 0 and the hold stays 1.6 s.
    timing.moveSeconds = std::max(frames - kFlyingCallHold, 0.0f);
    timing.holdSeconds = kFlyingCallHold;
  } else {
    timing.holdSeconds = frames + kCallTail;
  }
  return timing;
}

}  // namespace GameLayerUIRules
