// The overview map's and the conditions view's numbers: the difficulty's name, the picture's
// scale, where a tile's mark goes, and which marks a map state gives in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/battle/ConditionRules.h"

namespace {

using ConditionRules::MapUnit;
using ConditionRules::OverviewMark;

// The level is clamped at both ends: anything below 0 gives text 171 (-5 and -1 alike), and
// anything from 2 upwards gives 200 (so does 7).
TEST(ConditionRulesTest, DifficultyNamesFollowTheLevel) {
  struct Case {
    int level, text;
  };
  for (Case c : std::vector<Case>{{-5, 171}, {-1, 171}, {0, 198}, {1, 199}, {2, 200}, {7, 200}})
    EXPECT_EQ(ConditionRules::DifficultyNameText(c.level), c.text) << c.level;
}

// The scale is 24 divided by the tile width in pixels: 24 / 48 = 0.5 and 24 / 96 = 0.25. A width
// of zero or less gives 1, which avoids a division by zero and a mirrored picture.
TEST(ConditionRulesTest, TheOverviewStepsOneTileBy24UnitsWhateverThePicturesPixels) {
  EXPECT_FLOAT_EQ(ConditionRules::OverviewScale(48), 0.5f) << "960 x 720 at 48 per tile shows at 480 x 360";
  EXPECT_FLOAT_EQ(ConditionRules::OverviewScale(96), 0.25f);
  EXPECT_FLOAT_EQ(ConditionRules::OverviewScale(0), 1.0f) << "a map without a tile width keeps its size";
  EXPECT_FLOAT_EQ(ConditionRules::OverviewScale(-48), 1.0f);
}

// The picture's origin is its centre and y grows upwards, so a mark goes to x = tile.x * 24 - half
// width and y = half height - tile.y * 24. Tile {3, 2} gives 72 - 240 = -168 and 180 - 48 = 132.
// Tiles off the map are not clamped: {-1, 20} gives -264 and -300.
TEST(ConditionRulesTest, AMarkSitsAtItsTilesTopLeftCorner) {
  struct Case {
    engine::Vec2 tile, at;
  };
  // A 480 x 360 picture: half 240 x 180.
  for (Case c : std::vector<Case>{
           {{0, 0}, {-240, 180}}, {{3, 2}, {-168, 132}}, {{19, 14}, {216, -156}}, {{-1, 20}, {-264, -300}}}) {
    engine::Vec2 at = ConditionRules::MarkPosition(c.tile, 240, 180);
    EXPECT_FLOAT_EQ(at.x, c.at.x) << c.tile.x << "," << c.tile.y;
    EXPECT_FLOAT_EQ(at.y, c.at.y) << c.tile.x << "," << c.tile.y;
  }
}

// Keeps the order of the marks, so one comparison checks their kinds, their number and their
// sequence.
std::vector<std::string> Sprites(const std::vector<OverviewMark>& marks) {
  std::vector<std::string> sprites;
  for (const OverviewMark& mark : marks) sprites.push_back(mark.sprite);
  return sprites;
}

TEST(ConditionRulesTest, UnitsBySideThenTargetGeneralsThenTargetTiles) {
  // The fields are the general's number, the side (0 player, 1 friend, 2 enemy), whether the unit
  // has acted, and its tile. Side 7 matches none of the three, so five units and one target tile
  // give five marks.
  const std::vector<MapUnit> units = {{1, 0, false, {1, 1}},
                                      {2, 0, true, {2, 1}},
                                      {30, 2, false, {5, 5}},
                                      {40, 1, true, {6, 6}},
                                      {50, 7, false, {0, 0}}};
  std::vector<OverviewMark> marks = ConditionRules::OverviewMarks(units, {}, {{4, 4}});
  EXPECT_EQ(Sprites(marks), (std::vector<std::string>{ConditionRules::kPlayerMark, ConditionRules::kPlayerMark,
                                                      ConditionRules::kEnemyMark, ConditionRules::kFriendMark,
                                                      ConditionRules::kTargetTileMark}))
      << "a unit of no known side has no mark";
  ASSERT_EQ(marks.size(), 5u);
  EXPECT_FLOAT_EQ(marks[0].alpha, 1.0f);
  EXPECT_FLOAT_EQ(marks[1].alpha, 0.5f) << "a unit that acted is half transparent";
  EXPECT_FLOAT_EQ(marks[3].alpha, 0.5f);
  // A negative alpha is a signal and not a colour value, so code that draws the marks has to test
  // the sign before applying it.
  EXPECT_LT(marks[4].alpha, 0.0f) << "a target tile keeps the template's colour";
  EXPECT_EQ(marks[4].tile, (engine::Vec2{4, 4}));
}

TEST(ConditionRulesTest, TargetGeneralsAreMarkedPerListingAndOnlyWhenOnTheMap) {
  const std::vector<MapUnit> units = {{1, 0, false, {1, 1}}, {30, 2, true, {5, 5}}, {31, 2, false, {7, 2}}};
  // The second argument lists target generals by number. General 31 keeps its enemy mark, and the
  // two listings of 30 follow after the side marks.
  std::vector<OverviewMark> marks = ConditionRules::OverviewMarks(units, {30, 99, 30}, {});
  EXPECT_EQ(Sprites(marks),
            (std::vector<std::string>{ConditionRules::kPlayerMark, ConditionRules::kEnemyMark,
                                      ConditionRules::kTargetUnitMark, ConditionRules::kTargetUnitMark}))
      << "general 30 gets two target marks and no side mark; 99 is not on the map";
  ASSERT_EQ(marks.size(), 4u);
  // Indexes 2 and 3 are the two target marks, lying on top of each other on general 30's tile.
  for (size_t i : {2u, 3u}) {
    EXPECT_EQ(marks[i].tile, (engine::Vec2{5, 5}));
    EXPECT_FLOAT_EQ(marks[i].alpha, 0.5f) << "a target general who acted is half transparent too";
  }
}

}  // namespace
