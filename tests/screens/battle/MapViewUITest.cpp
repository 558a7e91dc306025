// The overview map tab on the demo campaign's first battle (Map1: 20 x 15 tiles of 48 pixels, a
// 960 x 720 picture): the picture at 24 units per tile, a mark per unit by side at its tile's
// corner, the task targets, and the marks rebuilt at every showing.
#include <optional>
#include <string>
#include <vector>

#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "engine/Engine.h"
#include "engine/ui/RectLayout.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/MapViewUI.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/TextLayoutChecks.h"
#include "tests/screens/battle/ConditionViewsHost.h"
#include "tests/screens/battle/InfoScreenshot.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// A copy of a mark's values and not a pointer to it, so it stays readable after the next showing
// has replaced the marks.
struct ShownMark {
  std::string sprite;
  float x, y, alpha;
};

// Runs the map tab inside a host menu over a real battle. A test changes the battle's state, calls
// ShowMap, and then reads the marks back from the children of the picture through Marks, MarksOf
// and MarkAt.
class MapViewUITest : public ScreenFixture {
 protected:
  // The order matters: the host's template is registered before the host is opened, and the battle
  // is started before units are loaded into its map. The checks at the end stop a test before it
  // follows an empty reference to the tab or its picture.
  void SetUp() override {
    ScreenFixture::SetUp();
    ConditionViewsHostUI::AddTemplate(*assets);
    ASSERT_TRUE(StartBattle(0));
    // The opening script's enemies and friend, without playing it.
    Map()->LoadAIUnitsWithUnitsDic(
        {UnitData{.coordY = 7, .coordX = 12, .unitNum = 20}, UnitData{.coordY = 8, .coordX = 13, .unitNum = 19}},
        OwnerEnemy);
    Map()->LoadAIUnitsWithUnitsDic({UnitData{.coordY = 13, .coordX = 6, .unitNum = 12}}, OwnerFriend);
    host = Open<ConditionViewsHostUI>(kConditionViewsHostPath);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->mapViewUI.Get(), nullptr);
    ASSERT_NE(host->mapViewUI->map.Get(), nullptr);
  }
  // The first argument is the tab to show and the second the one to hide; swapping them hides the
  // map.
  void ShowMap() { host->ShowTab(*host->mapViewUI, *host->winMessageViewUI); }
  // Where the marks stand once the layout has placed them, as they are drawn.
  std::vector<ShownMark> Marks() const {
    // The layout is refreshed before any position is read, because a mark's local position is
    // final only once the layout has placed it.
    std::vector<ShownMark> marks;
    engine::RefreshLayout(host->transform());
    engine::Transform& picture = host->mapViewUI->map->transform();
    for (int i = 0; i < picture.childCount(); ++i) {
      engine::Transform* child = picture.GetChild(i);
      auto* image = child->gameObject()->GetComponent<engine::Image>();
      // A child without an image is still listed, with an empty name and alpha -1, so it counts in
      // the total and cannot pass for a visible mark.
      marks.push_back({image && image->sprite ? image->sprite->name : "", child->localPosition().x,
                       child->localPosition().y, image ? image->color.a : -1});
    }
    return marks;
  }
  // Keeps the child order, so the target tile marks come out in the order in which the coordinates
  // were listed.
  std::vector<ShownMark> MarksOf(const std::string& sprite) const {
    std::vector<ShownMark> found;
    for (const ShownMark& mark : Marks())
      if (mark.sprite == sprite) found.push_back(mark);
    return found;
  }
  // Task targets are listed by hero number, so this turns a unit into the value that
  // taskTargetUnits expects.
  static int HeroOf(const Unit* unit) { return unit->info->hero.num; }
  // The mark standing at a unit's tile corner with that sprite.
  static std::optional<ShownMark> MarkAt(const std::vector<ShownMark>& marks, const Unit& unit) {
    // Applies the corner formula for a 480 x 360 picture, with halves 240 and 180, so it fits this
    // map size only. Whole tiles give whole numbers, which is why an exact comparison of floats
    // works here.
    engine::Vec2 tile = unit.MyTileCoord();
    for (const ShownMark& mark : marks)
      if (mark.x == tile.x * 24 - 240 && mark.y == 180 - tile.y * 24) return mark;
    return std::nullopt;
  }

  ConditionViewsHostUI* host = nullptr;
};

TEST_F(MapViewUITest, ThePictureStepsATileBy24UnitsAndTargetTilesSitAtTheirCorners) {
  // A corner tile, an inner tile and one outside the map. The last gives 25 * 24 - 240 = 360 and
  // 180 + 24 = 204, so it is neither dropped nor clamped.
  Map()->taskTargetCoords = {{0, 0}, {3, 2}, {25, -1}};
  ShowMap();
  MapViewUI& view = *host->mapViewUI;
  engine::Image& picture = *view.map;
  ASSERT_NE(picture.sprite, nullptr);
  EXPECT_EQ(picture.sprite->name, "Image/Tiles/Map/Map" + std::to_string(Map()->mapIndex));
  // The 960 x 720 picture at 24 / 48 = 0.5 is shown at 480 x 360.
  EXPECT_EQ(picture.transform().rect.sizeDelta, (engine::Vec2{480, 360}));
  // Despite their names, mapWidth and mapHeight hold half the shown size, the offsets from the
  // centre to the picture's edges.
  EXPECT_FLOAT_EQ(view.mapWidth, 240);
  EXPECT_FLOAT_EQ(view.mapHeight, 180);
  EXPECT_EQ(view.turn->text, UITools::GetText(67, {std::to_string(Map()->turns), std::to_string(Map()->maxTurns)}));

  std::vector<ShownMark> tiles = MarksOf("Image/Mark/Mark5");
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_FLOAT_EQ(tiles[0].x, -240);
  EXPECT_FLOAT_EQ(tiles[0].y, 180);
  EXPECT_FLOAT_EQ(tiles[1].x, -168);
  EXPECT_FLOAT_EQ(tiles[1].y, 132);
  EXPECT_FLOAT_EQ(tiles[2].x, 360) << "a tile outside the map is marked outside the picture";
  EXPECT_FLOAT_EQ(tiles[2].y, 204);
  // The size matches the 24 unit step, so neighbouring marks touch without overlapping. The pivot
  // at the top left makes a mark's position name its tile's corner; another pivot would shift it
  // off its cell.
  engine::Transform* first = picture.transform().GetChild(0);
  EXPECT_EQ(first->rect.sizeDelta, (engine::Vec2{24, 24}));
  EXPECT_EQ(first->rect.pivot, (engine::Vec2{0, 1})) << "a mark covers its tile cell from the corner";
}

TEST_F(MapViewUITest, EveryUnitIsMarkedBySideAndThoseWhoActedHalfTransparent) {
  GameLayer& map = *Map();
  ASSERT_FALSE(map.playerUnits.empty());
  ASSERT_FALSE(map.enemyUnits.empty());
  ASSERT_FALSE(map.friendUnits.empty());
  Unit& acted = *map.playerUnits[0];
  // Set before the showing, because the alpha is taken from the unit's state when the marks are
  // made.
  acted.logicalState = LogicalStateEnd;
  ShowMap();
  EXPECT_EQ(MarksOf("Image/Mark/Mark2").size(), map.playerUnits.size());
  EXPECT_EQ(MarksOf("Image/Mark/Mark3").size(), map.enemyUnits.size());
  EXPECT_EQ(MarksOf("Image/Mark/Mark0").size(), map.friendUnits.size());
  // No targets are set here, so the total equals the units on display and an extra mark of any
  // other kind would fail.
  EXPECT_EQ(Marks().size(), map.AllDisplayUnits().size());
  std::optional<ShownMark> mark = MarkAt(MarksOf("Image/Mark/Mark2"), acted);
  ASSERT_TRUE(mark);
  EXPECT_FLOAT_EQ(mark->alpha, 0.5f);
  std::optional<ShownMark> enemy = MarkAt(MarksOf("Image/Mark/Mark3"), *map.enemyUnits[0]);
  ASSERT_TRUE(enemy);
  EXPECT_FLOAT_EQ(enemy->alpha, 1.0f);

  acted.logicalState = LogicalStateReady;  // the next turn
  ShowMap();
  // Fetched again because the earlier value is a copy from the previous showing and would still
  // say 0.5.
  mark = MarkAt(MarksOf("Image/Mark/Mark2"), acted);
  ASSERT_TRUE(mark);
  EXPECT_FLOAT_EQ(mark->alpha, 1.0f) << "the next showing marks it opaque";
}

TEST_F(MapViewUITest, TargetGeneralsAreMarkedPerListingOnlyWhileOnTheMap) {
  GameLayer& map = *Map();
  ASSERT_GE(map.enemyUnits.size(), 2u);
  // Both references are taken before one unit is hidden, so they keep naming the same two units
  // whatever the hiding does to the list.
  Unit& listedTwice = *map.enemyUnits[0];
  Unit& leaves = *map.enemyUnits[1];
  // Four listings give two marks: the repeated general counts twice, while the hidden one and the
  // unknown 511 give none.
  map.taskTargetUnits = {HeroOf(&listedTwice), HeroOf(&leaves), 511, HeroOf(&listedTwice)};
  map.HideHiddenUnit(&leaves);
  ShowMap();
  std::vector<ShownMark> targets = MarksOf("Image/Mark/Mark6");
  ASSERT_EQ(targets.size(), 2u) << "a hidden target and an unknown one get no mark";
  EXPECT_TRUE(MarkAt(targets, listedTwice));
  EXPECT_FLOAT_EQ(targets[0].x, targets[1].x);
  EXPECT_FLOAT_EQ(targets[0].y, targets[1].y);
  EXPECT_FALSE(MarkAt(MarksOf("Image/Mark/Mark3"), listedTwice)) << "no side mark for a target";
  // The list's size is read after the hiding, so the one enemy missing a side mark is the general
  // listed as a target.
  EXPECT_EQ(MarksOf("Image/Mark/Mark3").size(), map.enemyUnits.size() - 1);
  map.taskTargetCoords = {{3, 2}, {19, 14}};
  ShowMap();
  InfoScreenshot("mapview");
}

TEST_F(MapViewUITest, EachShowingRebuildsTheMarksAndHidingLeavesThem) {
  GameLayer& map = *Map();
  map.taskTargetCoords = {{1, 1}, {2, 2}};
  ShowMap();
  // This count is the units plus two target tiles. The next showing has one tile, so it must come
  // to one less; marks left over from the first showing would make it larger instead.
  size_t first = Marks().size();
  map.taskTargetCoords = {{5, 5}};
  host->mapViewUI->Refresh();
  EXPECT_EQ(Marks().size(), first) << "a refresh leaves the marks as they are";
  ShowMap();
  EXPECT_EQ(Marks().size(), first - 1) << "only the second showing's marks";
  std::vector<ShownMark> tiles = MarksOf("Image/Mark/Mark5");
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_FLOAT_EQ(tiles[0].x, 5 * 24 - 240);
  // The arguments are swapped here, which hides the map tab and shows the conditions tab.
  host->ShowTab(*host->winMessageViewUI, *host->mapViewUI);
  EXPECT_FALSE(host->mapViewUI->gameObject()->activeSelf());
  EXPECT_EQ(Marks().size(), first - 1) << "hidden, the marks stay";
}

TEST_F(MapViewUITest, TheHeadingAndLegendFitInBothLanguages) {
  for (DataCache::Language language : {DataCache::zh, DataCache::zhtw}) {
    // The language is set first and the cached panels are released after it, so that the menu
    // opened next is built with the new texts. The old host pointer must not be used after the
    // release, hence the new assignment.
    Data().SetLanguage(language);
    Manager().Release();
    host = Open<ConditionViewsHostUI>(kConditionViewsHostPath);
    ASSERT_NE(host, nullptr);
    // Two digits on both sides give a long turn line to check for fit.
    Map()->turns = 99;
    Map()->maxTurns = 99;
    ShowMap();
    EXPECT_EQ(host->mapViewUI->my->text, UITools::GetText(62));
    EXPECT_EQ(host->mapViewUI->targetPos->text, UITools::GetText(66));
    for (const std::string& problem : TextLayoutProblems(*host->mapViewUI->gameObject()))
      ADD_FAILURE() << "language " << language << ": " << problem;
  }
}

}  // namespace

#endif
