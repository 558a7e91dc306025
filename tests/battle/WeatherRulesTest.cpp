// The weather draw at a player turn start, over the demo weather table with scripted draws.
#include "battle/rules/WeatherRules.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "tests/fixtures/DemoContent.h"

namespace {

// The demo content's "WeatherData" rows, as the data hub reads them from its configuration.
const WeatherTable& DemoWeathers() {
  // Built on the first call and shared by later ones. The rows are taken out of the cache before
  // the second reset, so the table outlives the demo data, and tests that follow start from a
  // reset game.
  static const WeatherTable table = [] {
    ResetGameForTests();
    DataCache::BuildNextWith(DemoContentText);
    // An absent table turns into an empty one; the cases below that expect a change then fail by
    // their own checks.
    WeatherTable rows = DataCache::GetInstance().weathers.value_or(WeatherTable{});
    ResetGameForTests();
    return rows;
  }();
  return table;
}

// Feeds one scripted number r and checks that exactly that one is taken. The check also holds when
// the weather is kept, so a refused weather or tag uses up the random stream just as a normal draw
// does.
WeatherChange DrawWith(int draw, WeatherType current, WeatherConfigTag tag, const WeatherTable& table) {
  engine::ScriptedRandom random;
  random.PushInt(draw);
  WeatherChange change = WeatherRules::UpdateWeather(current, tag, table, random);
  EXPECT_EQ(random.Draws(), 1);
  EXPECT_EQ(random.RemainingInts(), 0u);
  return change;
}

// One draw under a tag. Whether the weather changed is not stored, since it follows from comparing
// `expected` with `current`.
struct DrawCase {
  WeatherConfigTag tag;
  WeatherType current;
  int draw;
  WeatherType expected;
};

TEST(WeatherRulesTest, EachDrawLeadsToTheWeatherOfItsRow) {
  // The row is picked by weather and r, the column by the tag. From sunny, r 0 reads row 5: its
  // entry is sunny under the common tag but cloudy under the big snow tag.
  const DrawCase cases[] = {
      {WeatherConfigTagCommon, WeatherTypeSun, 0, WeatherTypeSun},
      {WeatherConfigTagCommon, WeatherTypeSun, 1, WeatherTypeSun},
      {WeatherConfigTagCommon, WeatherTypeSun, 2, WeatherTypeCloud},
      {WeatherConfigTagCommon, WeatherTypeSun, 3, WeatherTypeCloud},
      {WeatherConfigTagCommon, WeatherTypeSun, 4, WeatherTypeCloud},
      {WeatherConfigTagCommon, WeatherTypeSun, 5, WeatherTypeCloud},
      {WeatherConfigTagCommon, WeatherTypeSun, 6, WeatherTypeCloud},
      {WeatherConfigTagCommon, WeatherTypeCloud, 0, WeatherTypeSun},
      {WeatherConfigTagCommon, WeatherTypeCloud, 1, WeatherTypeSun},
      {WeatherConfigTagCommon, WeatherTypeCloud, 2, WeatherTypeCloud},
      {WeatherConfigTagCommon, WeatherTypeCloud, 3, WeatherTypeRain},
      {WeatherConfigTagCommon, WeatherTypeCloud, 4, WeatherTypeRain},
      {WeatherConfigTagCommon, WeatherTypeCloud, 5, WeatherTypeRain},
      {WeatherConfigTagCommon, WeatherTypeCloud, 6, WeatherTypeRain},
      {WeatherConfigTagSun, WeatherTypeCloud, 2, WeatherTypeSun},
      {WeatherConfigTagBigSnow, WeatherTypeSun, 0, WeatherTypeCloud},
      {WeatherConfigTagBigSnow, WeatherTypeSun, 2, WeatherTypeSnow},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE("tag " + std::to_string(c.tag) + " from " + std::to_string(c.current) + ", r " +
                 std::to_string(c.draw));
    WeatherChange change = DrawWith(c.draw, c.current, c.tag, DemoWeathers());
    EXPECT_EQ(change.weather, c.expected);
    // A draw that lands on the weather already there, such as cloudy with r 2 under the common
    // tag, has to report no change.
    EXPECT_EQ(change.changed, c.expected != c.current);
  }
}

TEST(WeatherRulesTest, RowsStepDownStayOrStepUpAndBelowSunnyWrapsToTheLastRow) {
  // Sunny: row 5 (wrapped), row 0, then row 1; snow: row 3 for r 0-4, row 4, row 5.
  EXPECT_EQ(WeatherRules::WeatherRowFor(WeatherTypeSun, 0), 5);
  EXPECT_EQ(WeatherRules::WeatherRowFor(WeatherTypeSun, 1), 0);
  EXPECT_EQ(WeatherRules::WeatherRowFor(WeatherTypeSun, 6), 1);
  // Rain steps down at r 2, stays at r 3 and steps up at r 4, so its neighbouring thresholds are
  // all pinned here.
  EXPECT_EQ(WeatherRules::WeatherRowFor(WeatherTypeRain, 2), 1);
  EXPECT_EQ(WeatherRules::WeatherRowFor(WeatherTypeRain, 3), 2);
  EXPECT_EQ(WeatherRules::WeatherRowFor(WeatherTypeRain, 4), 3);
  // Snow stays on its own row 4 for r 5 alone; r 4 still steps down and r 6 steps up to the last
  // row.
  EXPECT_EQ(WeatherRules::WeatherRowFor(WeatherTypeSnow, 4), 3);
  EXPECT_EQ(WeatherRules::WeatherRowFor(WeatherTypeSnow, 5), 4);
  EXPECT_EQ(WeatherRules::WeatherRowFor(WeatherTypeSnow, 6), 5);
}

TEST(WeatherRulesTest, AWeatherOrTagOutsideTheTableKeepsTheWeatherAndSaysSo) {
  struct BadCase {
    WeatherType current;
    WeatherConfigTag tag;
  };
  // Each pair has a single bad member, so the check on the weather and the check on the tag are
  // tried apart, above and below their range.
  const BadCase cases[] = {
      {static_cast<WeatherType>(9), WeatherConfigTagCommon},
      {static_cast<WeatherType>(-3), WeatherConfigTagCommon},
      {WeatherTypeSun, static_cast<WeatherConfigTag>(7)},
      {WeatherTypeSun, static_cast<WeatherConfigTag>(-1)},
  };
  for (const BadCase& c : cases) {
    // Every r from 0 to 6 is tried, because the row depends on r and a bad value must be refused
    // whichever way the step goes.
    for (int draw = 0; draw < 7; ++draw) {
      SCOPED_TRACE("weather " + std::to_string(c.current) + ", tag " + std::to_string(c.tag) + ", r " +
                   std::to_string(draw));
      engine::LogCapture log;
      WeatherChange change = DrawWith(draw, c.current, c.tag, DemoWeathers());
      EXPECT_FALSE(change.changed);
      // The bad value comes back as it went in; it is not replaced by sunny.
      EXPECT_EQ(change.weather, c.current);
      EXPECT_TRUE(log.Contains("the weather stays"));
    }
  }
}

TEST(WeatherRulesTest, AMissingTableOrShortRowKeepsTheWeather) {
  engine::LogCapture log;
  // From sunny, r 6 asks for row 1, which an empty table does not have.
  EXPECT_FALSE(DrawWith(6, WeatherTypeSun, WeatherConfigTagCommon, {}).changed);
  // Row 1 holds codes for tags 0 and 1 only.
  const WeatherTable shortRows{{0, 0, 1, 0, 1}, {1, 0}};
  WeatherChange change = DrawWith(6, WeatherTypeSun, WeatherConfigTagRain, shortRows);
  EXPECT_FALSE(change.changed);
  EXPECT_EQ(change.weather, WeatherTypeSun);
  // The same row 1 serves the tags it does cover: its second code is 0, which keeps sunny, and its
  // first is 1, which changes the weather. Only the column beyond its end is refused.
  EXPECT_EQ(DrawWith(6, WeatherTypeSun, WeatherConfigTagSun, shortRows).weather, WeatherTypeSun);
  EXPECT_TRUE(DrawWith(6, WeatherTypeSun, WeatherConfigTagCommon, shortRows).changed);
}

}  // namespace
