// The sortie screen's numbers: members needed, member numbers, markers and the preview's scale.
#include <gtest/gtest.h>

#include "screens/story/SortieRules.h"

namespace {

// Checks the sortie screen's arithmetic through static functions on plain values, so no screen,
// template or scene is opened. The cases share no state and may run in any order. The needed count
// is integer arithmetic: 5 gives 10 / 3 = 3, and 1 gives 2 / 3 = 0.
TEST(SortieRules, TwoThirdsOfTheMaximumRoundedTowardsZero) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {5, 3}, {6, 4}, {7, 4}, {10, 6}};
  for (auto [max, need] : cases) EXPECT_EQ(SortieRules::NeedNum(max), need) << max;
}

TEST(SortieRules, FixedMembersKeepTheirPlaceAndChosenOnesFollow) {
  // The arguments are the place among the fixed, the number of fixed and the place among the
  // chosen, with -1 for "not in that list". The first chosen after two fixed is 2 + 0 + 1 = 3.
  EXPECT_EQ(SortieRules::MemberNumber(0, 2, -1), 1);
  EXPECT_EQ(SortieRules::MemberNumber(1, 2, -1), 2);
  EXPECT_EQ(SortieRules::MemberNumber(-1, 2, 0), 3);
  EXPECT_EQ(SortieRules::MemberNumber(-1, 0, 2), 3);
  EXPECT_EQ(SortieRules::MemberNumber(-1, 2, -1), 0);
}

TEST(SortieRules, MarkersStepOneTileFromTheUpperLeftOfTheShownPicture) {
  // A 12 × 10 map of 48-pixel tiles shows at 576 × 480.
  EXPECT_FLOAT_EQ(SortieRules::PreviewScale(48), 1.0f);
  float w = 12 * 48 * SortieRules::PreviewScale(48), h = 10 * 48 * SortieRules::PreviewScale(48);
  // Positions count from the picture's centre with y upwards: x = -288 + 24 = -264 and y = 240 -
  // 24 = 216, the middle of the upper left tile.
  EXPECT_EQ(SortieRules::MarkerPosition(0, 0, w, h), engine::Vec2(-264, 216));
  EXPECT_EQ(SortieRules::MarkerPosition(2, 3, w, h), engine::Vec2(-168, 72));
  // Measured from the bottom edge: (216 + 240) / 480 = 0.95.
  EXPECT_FLOAT_EQ(SortieRules::ScrollToMarker(216, h), 0.95f);
  // Pictures drawn at 96 pixels a tile show at half size, so a tile is still one step.
  EXPECT_FLOAT_EQ(SortieRules::PreviewScale(96), 0.5f);
  EXPECT_FLOAT_EQ(SortieRules::PreviewScale(0), 1.0f) << "a map file without a tile width";
}

TEST(SortieRules, MarkersAreBoundByMembersSetUpsAndThirty) {
  EXPECT_EQ(SortieRules::MarkerCount(4, 3), 3);
  EXPECT_EQ(SortieRules::MarkerCount(4, 6), 4);
  EXPECT_EQ(SortieRules::MarkerCount(40, 40), 30);
  EXPECT_EQ(SortieRules::MarkerCount(0, 5), 0);
  EXPECT_EQ(SortieRules::MarkerCount(-2, 5), 0);
}

TEST(SortieRules, TheLastMapAndPlayerSetUpCount) {
  auto entry = [](int type, int map, std::vector<int> bfIndices) {
    PreSettingData setting;
    setting.instructType = type;
    setting.mapIndex = map;
    if (!bfIndices.empty()) {
      setting.unitData.emplace();
      for (int bf : bfIndices) {
        UnitData unit;
        unit.bfIndex = bf;
        setting.unitData->push_back(unit);
      }
    }
    return setting;
  };
  // The later 46 entry replaces map 2 by 3 and the later 49 entry replaces two set-ups by three;
  // the type 6 entry must not bring in its map 9.
  SortieRules::MapPlan plan = SortieRules::PlanOf(
      {entry(46, 2, {}), entry(49, 0, {0, 1}), entry(6, 9, {}), entry(46, 3, {}), entry(49, 0, {0, 1, 2})});
  EXPECT_EQ(plan.mapIndex, 3);
  EXPECT_EQ(plan.playerSetups.size(), 3u);
  EXPECT_EQ(SortieRules::PlanOf({entry(49, 5, {0})}).mapIndex, 0) << "no global set-up: map 0";
}

}  // namespace
