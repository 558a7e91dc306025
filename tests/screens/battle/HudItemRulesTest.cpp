// The HUD items' numbers: bar shares, state counts, bonus tones, the HP bar's placement and scale.
#include "screens/battle/HudItemRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace HudItemRules;

TEST(HudItemRulesTest, BarsNeverReadNaN) {
  struct Case {
    int current, maximum;
    float share;
  };
  // 0/0 would give NaN and 7/0 infinity in a plain division, and 3/-4 a negative share. With any
  // maximum at or below 0 the bar must read empty.
  for (const Case& c :
       {Case{50, 100, 0.5f}, Case{100, 100, 1}, Case{0, 100, 0}, Case{0, 0, 0}, Case{7, 0, 0}, Case{3, -4, 0}}) {
    float share = BarShare(c.current, c.maximum);
    EXPECT_FALSE(std::isnan(share)) << c.current << "/" << c.maximum;
    EXPECT_FLOAT_EQ(share, c.share) << c.current << "/" << c.maximum;
  }
  EXPECT_FLOAT_EQ(ExpShare(30, 120, false), 0.25f);
  // The cap flag matters only when there is no maximum to divide by: 30 of 120 gives 0.25 with or
  // without it, while 0 of 0 gives a full bar at the cap.
  EXPECT_FLOAT_EQ(ExpShare(30, 120, true), 0.25f) << "a measurable cap still shows the share";
  EXPECT_FLOAT_EQ(ExpShare(0, 0, true), 1) << "nothing to measure at the cap: full";
  EXPECT_FLOAT_EQ(ExpShare(5, 0, false), 0);
}

TEST(HudItemRulesTest, CountsRaisedAndLoweredStates) {
  CharState mixed;
  mixed.poison = 2;
  mixed.buffAttack = -2;
  mixed.buffDefend = 2;
  mixed.buffAll = 2;
  StateCounts counts = CountStates(mixed);
  // States are counted, not summed: poison and the attack loss make two lowered, the defend and
  // overall gains two raised, although each value is 2 or -2.
  EXPECT_EQ(counts.lowered, 2);
  EXPECT_EQ(counts.raised, 2);

  EXPECT_EQ(CountStates(CharState{}).lowered, 0);
  EXPECT_EQ(CountStates(CharState{}).raised, 0);

  CharState everything;
  everything.chaos = everything.poison = everything.silent = everything.stop = 1;
  everything.buffAll = everything.buffAttack = everything.buffWillpower = everything.buffDefend = -1;
  everything.buffErupt = everything.buffMorale = everything.buffMove = -3;
  // Four bad states and seven lowered values make 11.
  EXPECT_EQ(CountStates(everything).lowered, 11);
  EXPECT_EQ(CountStates(everything).raised, 0);

  CharState spent;  // counters at or below 0 are no bad state
  spent.chaos = -1;
  spent.stop = 0;
  EXPECT_EQ(CountStates(spent).lowered, 0);
}

TEST(HudItemRulesTest, BonusToneByPercent) {
  EXPECT_EQ(ToneOf(100), BonusTone::Plain);
  EXPECT_EQ(ToneOf(120), BonusTone::Raised);
  // 101 and 99 are the nearest values to the border: one percent either way already changes the
  // tone.
  EXPECT_EQ(ToneOf(101), BonusTone::Raised);
  EXPECT_EQ(ToneOf(80), BonusTone::Lowered);
  EXPECT_EQ(ToneOf(99), BonusTone::Lowered);
  EXPECT_EQ(ColourOf(BonusTone::Plain), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(ColourOf(BonusTone::Raised), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(ColourOf(BonusTone::Lowered), (engine::Color{1, 0, 0, 1}));
}

TEST(HudItemRulesTest, BarGroupKeepsItsSizeAgainstTheMap) {
  // The scale is 160 divided by the argument, so 320 gives 0.5 and 80 gives 2. At 0 or below it
  // falls back to 1.
  EXPECT_FLOAT_EQ(BarGroupScale(320), 0.5f);
  EXPECT_FLOAT_EQ(BarGroupScale(160), 1);
  EXPECT_FLOAT_EQ(BarGroupScale(80), 2);
  EXPECT_FLOAT_EQ(BarGroupScale(0), 1) << "no infinite scale";
  EXPECT_FLOAT_EQ(BarGroupScale(-5), 1);
}

TEST(HudItemRulesTest, ComputerBehaviourTexts) {
  EXPECT_EQ(AiTypeTextNumber(0), 250);
  // Behaviours 0 to 6 map to texts 250 to 256 by adding 250; numbers outside that range give -1.
  EXPECT_EQ(AiTypeTextNumber(2), 252);
  EXPECT_EQ(AiTypeTextNumber(6), 256);
  EXPECT_EQ(AiTypeTextNumber(7), -1);
  EXPECT_EQ(AiTypeTextNumber(-1), -1);
}

}  // namespace
