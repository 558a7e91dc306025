// The battle HUD's rules: banner side texts, the unit panel's anchor, who still has to act, the
// strategy list with copies, and the call animation's timing.
#include "screens/battle/GameLayerUIRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleEnums.h"
#include "battle/rules/BattleUnits.h"
#include "foundation/data/TableRecords.h"

namespace {

using namespace GameLayerUIRules;

// These tests call the HUD's rule functions directly with hand-made values, so they need no
// battle, panel or demo resources. The functions return plain results such as a text number, a
// list index or a timing, with -1 standing for no answer where nothing fits.
TEST(GameLayerUIRulesTest, SideTextsAndPanelAnchor) {
  EXPECT_EQ(TurnSideText(OwnerPlayer), 137);
  EXPECT_EQ(TurnSideText(OwnerFriend), 138);
  EXPECT_EQ(TurnSideText(OwnerEnemy), 136);
  EXPECT_EQ(TurnSideText(7), -1);
  EXPECT_EQ(TurnSideText(-1), -1);
  EXPECT_FALSE(UnitPanelAtUpperAnchor(0));
  EXPECT_FALSE(UnitPanelAtUpperAnchor(1));
  EXPECT_TRUE(UnitPanelAtUpperAnchor(2));
}

TEST(GameLayerUIRulesTest, FirstUnitStillToActSkipsEndedAndChaoticUnits) {
  EXPECT_EQ(FirstUnitStillToAct({}), -1);
  EXPECT_EQ(FirstUnitStillToAct({{LogicalStateEnd, 0}, {LogicalStateReady, 2}}), -1);
  // The first entry has ended and the second has a count above zero, so the answer is index 2, the
  // position in the list.
  EXPECT_EQ(FirstUnitStillToAct({{LogicalStateEnd, 0}, {LogicalStateReady, 2}, {LogicalStateAction, 0}}), 2);
  // Only a count above zero holds a unit back: -1 passes like 0, so the first entry is chosen.
  EXPECT_EQ(FirstUnitStillToAct({{LogicalStateReady, -1}, {LogicalStateReady, 0}}), 0);
}

TEST(GameLayerUIRulesTest, StrategyListCopiesNeighboursOnceSortedByNumber) {
  MagicData m1, m3, m7, m12;
  m1.num = 1;
  m3.num = 3;
  m7.num = 7;
  m12.num = 12;
  std::vector<const MagicData*> own = {&m7, &m1};
  // m12 is held by both neighbours but must be listed once. The unit's own pair is given as 7, 1
  // to show that the result is sorted even without copying.
  std::vector<std::vector<const MagicData*>> neighbours = {{&m12}, {&m3, &m12}};
  EXPECT_EQ(StrategyList(own, neighbours, true), (std::vector<const MagicData*>{&m1, &m3, &m7, &m12}));
  EXPECT_EQ(StrategyList(own, neighbours, false), (std::vector<const MagicData*>{&m1, &m7}));
  // A strategy the unit already holds is not listed twice.
  EXPECT_EQ(StrategyList({&m3}, {{&m3}}, true), (std::vector<const MagicData*>{&m3}));
}

TEST(GameLayerUIRulesTest, CallAnimationLengths) {
  struct Case {
    int call, frames;
    float total, move;
    bool corner;
  };
  // Call 5 has a base of 1.6 s and call 3 one of 0.6 s. Twenty frames add 1.4 s of movement to
  // call 5, making 3.0, and 3.0 s without movement to call 3, making 3.6. Eight frames add nothing
  // to call 5, so short effects stay at the base length.
  for (const Case& c : std::vector<Case>{{5, 20, 3.0f, 1.4f, true},
                                         {3, 20, 3.6f, 0, false},
                                         {3, 0, 0.6f, 0, false},
                                         {5, 0, 1.6f, 0, true},
                                         {5, 8, 1.6f, 0, true}}) {
    MagicCallTiming timing = MagicCallTimingFor(c.call, c.frames);
    EXPECT_NEAR(timing.Total(), c.total, 1e-4) << c.call << " with " << c.frames;
    EXPECT_NEAR(timing.moveSeconds, c.move, 1e-4) << c.call << " with " << c.frames;
    EXPECT_EQ(timing.startsAtCorner, c.corner);
  }
}

}  // namespace
