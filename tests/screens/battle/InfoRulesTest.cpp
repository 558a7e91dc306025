// The unit views' rules: the status list and stat colours, bar fills, and the strategy lines.
#include "screens/battle/InfoRules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Checks the rule functions on hand-made data, without opening a screen. A table pairs character
// states with the expected status text numbers and one colour per stat; bar fractions and strategy
// lookups follow. White marks an unchanged stat, green a raised one, red a lowered one and grey a
// stopped move.
constexpr engine::Color W{1, 1, 1, 1}, G{0, 1, 0, 1}, R{1, 0, 0, 1}, Grey{0.5f, 0.5f, 0.5f, 1};

struct StatusCase {
  const char* name;
  CharState state;
  std::vector<int> texts;
  // attack, willpower, morale, defence, erupt, move
  std::array<engine::Color, kStatCount> colours;
};

TEST(InfoRulesTest, StatusListsAndColoursFollowTheFixedOrder) {
  // A stat's own buff outranks buffAll: attack -2 with all +2 gives red attack and four green
  // stats, though both texts, 22 and 25, are listed. buffAll leaves move white, and a move buff
  // replaces the grey of a stop.
  const std::vector<StatusCase> cases = {
      {"none", CharState{}, {}, {W, W, W, W, W, W}},
      {"poison and attack up", CharState{.poison = 2, .buffAttack = 1}, {19, 24}, {G, W, W, W, W, W}},
      {"willpower down", CharState{.buffWillpower = -2}, {27}, {W, R, W, W, W, W}},
      {"chaos, silent, stop", CharState{.stop = 1, .chaos = 1, .silent = 1}, {18, 20, 21}, {W, W, W, W, W, Grey}},
      {"all up, attack down", CharState{.buffAttack = -2, .buffAll = 2}, {22, 25}, {R, G, G, G, G, W}},
      {"all down, morale up", CharState{.buffMorale = 1, .buffAll = -1}, {23, 32}, {R, R, G, R, R, W}},
      {"stop with move up", CharState{.stop = 1, .buffMove = 2}, {21, 34}, {W, W, W, W, W, G}},
      {"move down", CharState{.buffMove = -1}, {35}, {W, W, W, W, W, R}},
      {"defence and erupt", CharState{.buffDefend = 1, .buffErupt = -1}, {28, 31}, {W, W, W, G, R, W}},
      {"every effect at once",
       CharState{.stop = 1,
                 .chaos = 1,
                 .poison = 1,
                 .silent = 1,
                 .buffAttack = 1,
                 .buffDefend = 1,
                 .buffWillpower = 1,
                 .buffErupt = 1,
                 .buffMorale = 1,
                 .buffMove = 1,
                 .buffAll = 1},
       {18, 19, 20, 21, 22, 24, 26, 28, 30, 32, 34},
       {G, G, G, G, G, G}},
  };
  for (const StatusCase& c : cases) {
    StatusLook look = StatusLookOf(c.state);
    EXPECT_EQ(look.texts, c.texts) << c.name;
    for (int stat = 0; stat < kStatCount; ++stat)
      EXPECT_EQ(look.colours[stat], c.colours[stat]) << c.name << " " << stat;
  }
}

// Integer division would turn 37 of 100 into 0 instead of 0.37. A zero or negative maximum gives
// an empty bar.
TEST(InfoRulesTest, BarsAreRealDivisionsAndEmptyWithoutAMaximum) {
  EXPECT_FLOAT_EQ(BarFill(37, 100), 0.37f);
  EXPECT_FLOAT_EQ(BarFill(1, 3), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(BarFill(5, 0), 0);
  EXPECT_FLOAT_EQ(BarFill(5, -4), 0);
}

// The map holds only key 1, so effect 4 finds no name. The icon path depends on numIcon alone.
TEST(InfoRulesTest, AnUnknownStrategyEffectHasNoName) {
  MagicData magic;
  magic.numEffect = 4;
  EXPECT_EQ(MagicEffectName({{1, 10}}, magic), "");
  magic.numIcon = 12;
  EXPECT_EQ(MagicIconPath(magic), "Image/Others/Magic/Magic12");
}

}  // namespace
