// The hero view's rules: the point and experience lines, the chart's corner
// order and the fruits' table and gains.
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "screens/prepare/HeroViewRules.h"

namespace {

TEST(HeroViewRulesTest, PointAndExperienceLines) {
  EXPECT_EQ(PointsText(30, 120), "30/120");
  EXPECT_EQ(ExpText(37), "37/100");
  // The fill is the experience as a share of the same 100 that the text shows, so 37 gives 0.37.
  // The float comparison allows for rounding.
  EXPECT_FLOAT_EQ(ExpFill(37), 0.37f);
  EXPECT_FLOAT_EQ(ExpFill(0), 0.0f);
  EXPECT_EQ(FruitCountText(0), "X 0");
  EXPECT_EQ(FruitStatLine("武力", 81), "武力 : 81");
}

TEST(HeroViewRulesTest, TheChartGoesLuckCommandIntelligenceAgileForce) {
  HeroInfoData hero;
  hero.force = 1;
  hero.intelligence = 2;
  hero.command = 3;
  hero.agile = 4;
  hero.luck = 5;
  // Five different values make a swap of any two corners visible: luck, 5, has to come first and
  // force, 1, last.
  EXPECT_EQ(RadarValues(hero), (std::array<float, 5>{5, 3, 2, 4, 1}));
}

TEST(HeroViewRulesTest, EachFruitNumberRaisesItsStat) {
  struct Case {
    FruitStat stat;
    int sundryNum;
    int labelText;
    // The member pointer reaches the field without HeroStat, so the accessor is checked against
    // the struct and not against itself.
    int HeroInfoData::*field;
  };
  const Case cases[] = {{FruitStat::kForce, 11, 46, &HeroInfoData::force},
                        {FruitStat::kIntelligence, 12, 47, &HeroInfoData::intelligence},
                        {FruitStat::kCommand, 13, 49, &HeroInfoData::command},
                        {FruitStat::kAgile, 14, 50, &HeroInfoData::agile},
                        {FruitStat::kLuck, 15, 48, &HeroInfoData::luck}};
  for (const Case& c : cases) {
    const FruitKind& kind = FruitKindOf(c.stat);
    EXPECT_EQ(kind.sundryNum, c.sundryNum);
    EXPECT_EQ(kind.labelText, c.labelText);
    HeroInfoData hero;
    HeroStat(hero, c.stat) = 40;
    EXPECT_EQ(hero.*c.field, 40) << c.sundryNum;
    EXPECT_EQ(HeroStat(static_cast<const HeroInfoData&>(hero), c.stat), 40);
    // The sum stays at 40 only while the other four stats are still zero, so a write that also
    // reached a second field would show here.
    EXPECT_EQ(hero.force + hero.intelligence + hero.command + hero.agile + hero.luck, 40) << c.sundryNum;
  }
}

TEST(HeroViewRulesTest, AFruitAddsItsValueWithoutWrappingPastTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  EXPECT_EQ(FedStat(80, 1), 81);
  EXPECT_EQ(FedStat(80, 0), 80);
  EXPECT_EQ(FedStat(200, 5), 205);  // no cap of the game's own
  // One below the maximum plus 5 stops at the maximum. Negative values are not clamped: 10 and -20
  // give -10.
  EXPECT_EQ(FedStat(kMax - 1, 5), kMax);
  EXPECT_EQ(FedStat(10, -20), -10);
}

}  // namespace
