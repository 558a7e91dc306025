// The sortie screen's numbers as plain functions: how many members the fight needs, the member
// number a row shows, the order of the list, and where the deployment map puts its markers.
#pragma once
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "foundation/data/DramaRecords.h"

class InfoComponent;

namespace SortieRules {

// The deployment map has this many markers; a longer sortie shows its first ones.
inline constexpr int kMaxMarkers = 30;
// Tiles in the marker formula are this many units across; the picture is scaled to match.
inline constexpr float kMarkerStep = 48.0f;

// Two thirds of the maximum, rounded towards zero (6 → 4, 7 → 4, 1 → 0).
int NeedNum(int maxBattlePlayerNum);

// The member number a row shows (1 = first in the sortie), 0 for a general who is no member:
// fixed members keep their place in the sortie list (`requisite`), chosen ones follow them in
// the order chosen (`chosenPosition`, −1 when not chosen).
int MemberNumber(int requisite, int requisiteNum, int chosenPosition);

// Sort keys: 0 level, 1 attack, 2 defence, 3 willpower, 4 burst, 5 morale.
inline constexpr int kSortKeyCount = 6;
// Hero number ascending, then the key's value highest first (equal values keep hero order).
// An unknown key sorts by hero number only.
void SortList(std::vector<std::shared_ptr<InfoComponent>>& list, int sortType);

// What the deployment map shows of a battle script's set-up: the last global set-up's map
// number (0 without one) and the last player set-up list (in "BFIndex" order, as read).
struct MapPlan {
  int mapIndex = 0;
  std::vector<UnitData> playerSetups;
};
MapPlan PlanOf(const std::vector<PreSettingData>& preSetting);

// Markers shown: one per member, but never more than the set-ups or the markers there are.
int MarkerCount(int maxBattlePlayerNum, int setupCount);

// The factor from the map picture's pixels to the preview, so a tile is kMarkerStep across:
// 48 ÷ tile width; 1 for a map without a usable tile width.
float PreviewScale(int tileWidth);

// The marker of tile (coordX, coordY) on a preview of w × h, relative to its centre.
engine::Vec2 MarkerPosition(int coordX, int coordY, float w, float h);

// The scroll view's vertical position that brings a marker at height y into view.
float ScrollToMarker(float y, float h);

}  // namespace SortieRules
