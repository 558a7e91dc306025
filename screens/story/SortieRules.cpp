// The sortie screen's numbers.
#include "screens/story/SortieRules.h"

#include <algorithm>

#include "drama/script/InstructType.h"
#include "foundation/data/InfoComponent.h"

namespace SortieRules {

// Pure arithmetic and ordering for the sortie screen and its deployment map. Nothing here keeps
// state, so the functions can be called in any order; SortList alone changes its argument, while
// the others return a fresh value. PreviewScale and MarkerPosition share kMarkerStep, which is
// what keeps markers on their tiles.
int NeedNum(int maxBattlePlayerNum) { return maxBattlePlayerNum * 2 / 3; }

int MemberNumber(int requisite, int requisiteNum, int chosenPosition) {
  // A fixed place wins over a chosen one. With two fixed members, the first chosen general
  // (position 0) gets 3.
  if (requisite != -1) return requisite + 1;
  if (chosenPosition >= 0) return requisiteNum + chosenPosition + 1;
  return 0;
}

namespace {

int SortValue(const InfoComponent& info, int sortType) {
  switch (sortType) {
    case 0: return info.level;
    case 1: return info.AbilityCurAttack();
    case 2: return info.AbilityCurDefend();
    case 3: return info.AbilityCurWillpower();
    case 4: return info.AbilityCurErupt();
    case 5: return info.AbilityCurMorale();
    default: return 0;
  }
}

}  // namespace

void SortList(std::vector<std::shared_ptr<InfoComponent>>& list, int sortType) {
  std::erase(list, nullptr);
  // The order of the two stable passes matters: the second keeps hero order among equal values.
  // Nulls are gone by now because both comparators dereference.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->hero.num < b->hero.num; });
  std::stable_sort(list.begin(), list.end(), [sortType](const auto& a, const auto& b) {
    return SortValue(*a, sortType) > SortValue(*b, sortType);
  });
}

MapPlan PlanOf(const std::vector<PreSettingData>& preSetting) {
  MapPlan plan;
  for (const PreSettingData& entry : preSetting) {
    if (entry.instructType == kInstructTypeSetGlobalVar) plan.mapIndex = entry.mapIndex;
    // A later player set-up without units replaces an earlier list with an empty one.
    if (entry.instructType == kInstructTypeSetPlayerBattle)
      plan.playerSetups = entry.unitData.value_or(std::vector<UnitData>{});
  }
  return plan;
}

int MarkerCount(int maxBattlePlayerNum, int setupCount) {
  return std::max(0, std::min({maxBattlePlayerNum, setupCount, kMaxMarkers}));
}

float PreviewScale(int tileWidth) { return tileWidth > 0 ? kMarkerStep / static_cast<float>(tileWidth) : 1.0f; }

engine::Vec2 MarkerPosition(int coordX, int coordY, float w, float h) {
  float half = kMarkerStep / 2;
  // Rows count downwards while y grows upwards, hence the flipped sign: on a 480 × 480 preview,
  // tile (0, 0) lands at (−216, 216).
  return {static_cast<float>(coordX) * kMarkerStep - w / 2 + half,
          h / 2 - static_cast<float>(coordY) * kMarkerStep - half};
}

float ScrollToMarker(float y, float h) { return h > 0 ? y / h + 0.5f : 0.5f; }

}  // namespace SortieRules
