// What a consumable does to a general: deltas for HP, MP, level and class; cures and stat gains
// applied to the record at once.
#include <gtest/gtest.h>

#include <climits>

#include "tests/foundation/data/RecordFixture.h"

namespace {

// Applies one consumable to one general through `EffectForUnit` and checks both ways the outcome
// comes back. HP, MP, experience and level flags are returned in an EffectAction for the caller to
// apply, while cures and stat gains are written into the record during the call. The helpers build
// an item from an effect code with its amount, and a record with chosen HP and MP.
class EffectForUnitTest : public RecordTest {
 protected:
  // Only the effect code and its amount vary, so a difference between two cases comes from those
  // two alone.
  static EquipmentData Consumable(int effect, int value) { return Item(50, 0, 0, 10, 0, 0, effect, value); }

  // Writes the fields directly, which lets a case start above the maximum (1010 of 1000) or at
  // INT_MIN.
  std::shared_ptr<InfoComponent> General(int hp, int maxHp, int mp, int maxMp) {
    auto info = Record(0);
    info->maxHP = maxHp;
    info->currentHPV = hp;
    info->maxMP = maxMp;
    info->currentMP = mp;
    return info;
  }
};

// Starting HP and MP with the expected deltas. The loop sets the maxima to 1000 and 100, so
// healing 300 at 950 HP gives 1000 - 950 = 50, and at 1010 HP gives 0 rather than -10.
struct GainCase {
  int effect, value, hp, mp;
  int hpDelta, mpDelta;
};

TEST_F(EffectForUnitTest, HealingIsCappedAtTheMissingAmountAndNeverNegative) {
  // SEAdvance ignores the item's value and fills both bars: at 400 HP and 30 MP the deltas are 600
  // and 70. From INT_MIN the missing HP is 1000 + 2147483648, more than an int holds, so a full
  // refill stops at INT_MAX while a plain heal of 300 still gives 300.
  const GainCase cases[] = {
      {SEAddHP, 300, 950, 0, 50, 0},
      {SEAddHP, 300, 1000, 0, 0, 0},
      {SEAddHP, 30, 500, 0, 30, 0},
      {SEAddHP, 300, 1010, 0, 0, 0},
      {SEAddHP, -20, 500, 0, 0, 0},
      {SEAddMP, 40, 0, 90, 0, 10},
      {SEAddMP, 40, 0, 120, 0, 0},
      {SEAdvance, 0, 400, 30, 600, 70},
      {SEAdvance, 0, 1200, 150, 0, 0},
      // A damaged save's extreme values: no overflow, no negative gain.
      {SEAddHP, 300, INT_MIN, 0, 300, 0},
      {SEAdvance, 0, INT_MIN, INT_MIN, INT_MAX, INT_MAX},
  };
  for (const GainCase& c : cases) {
    SCOPED_TRACE("effect " + std::to_string(c.effect) + " value " + std::to_string(c.value) + " at HP " +
                 std::to_string(c.hp) + " MP " + std::to_string(c.mp));
    auto info = General(c.hp, 1000, c.mp, 100);
    EffectAction action = Consumable(c.effect, c.value).EffectForUnit(*info, nullptr);
    EXPECT_EQ(action.hpDelta, c.hpDelta);
    EXPECT_EQ(action.mpDelta, c.mpDelta);
    EXPECT_EQ(action.isTeamLvUp, c.effect == SEAdvance);
    EXPECT_EQ(info->currentHP(), c.hp);  // the battle applies the deltas when it shows them
    EXPECT_EQ(info->currentMP, c.mp);
  }
}

TEST_F(EffectForUnitTest, CuresClearTheirCounterAndReportWhetherItRan) {
  auto info = General(10, 100, 0, 10);
  info->charState.poison = 2;
  info->charState.chaos = 1;
  // The flag tells whether the counter was running before the call: poison 2 gives true, and the
  // same cure on the cleared counter gives false.
  EXPECT_TRUE(Consumable(SECurePoison, 0).EffectForUnit(*info, nullptr).isCureState);
  EXPECT_EQ(info->charState.poison, 0);
  EXPECT_EQ(info->charState.chaos, 1);
  EXPECT_FALSE(Consumable(SECurePoison, 0).EffectForUnit(*info, nullptr).isCureState);
  EXPECT_FALSE(Consumable(SECureStop, 0).EffectForUnit(*info, nullptr).isCureState);
  EXPECT_FALSE(Consumable(SECureSilent, 0).EffectForUnit(*info, nullptr).isCureState);
  EXPECT_TRUE(Consumable(SECureChaos, 0).EffectForUnit(*info, nullptr).isCureState);
  EXPECT_EQ(info->charState.chaos, 0);

  info->charState.stop = 3;
  info->charState.silent = 1;
  info->charState.buffAttack = 2;
  // Clears stop and silent in one call but leaves the attack buff, which is not a bad state.
  EXPECT_TRUE(Consumable(SECureAllState, 0).EffectForUnit(*info, nullptr).isCureState);
  EXPECT_FALSE(info->charState.IsHasBadState());
  EXPECT_EQ(info->charState.buffAttack, 2);
  EXPECT_TRUE(Consumable(SECureAllState, 0).EffectForUnit(*info, nullptr).isCureState);  // always
}

TEST_F(EffectForUnitTest, FruitsRaiseTheHeroStatAndRefreshTheAbilities) {
  auto info = Record(0);
  int attackBefore = info->ability.attack;
  EffectAction action = Consumable(SEAddForce, 20).EffectForUnit(*info, nullptr);
  // Rests on the fixture general starting with force 75, since 75 + 20 = 95.
  EXPECT_EQ(info->hero.force, 95);
  // The test does not refresh the record itself, so the new attack must come from within
  // `EffectForUnit`.
  EXPECT_GT(info->ability.attack, attackBefore);
  EXPECT_EQ(action.hpDelta, 0);
  EXPECT_FALSE(action.isCureState);
  // Pointers to members let one loop check that each code raises its own stat.
  const std::pair<int, int HeroInfoData::*> fruits[] = {{SEAddIntelligence, &HeroInfoData::intelligence},
                                                        {SEAddCommand, &HeroInfoData::command},
                                                        {SEAddAgile, &HeroInfoData::agile},
                                                        {SEAddLuck, &HeroInfoData::luck}};
  for (const auto& [effect, stat] : fruits) {
    int before = info->hero.*stat;
    Consumable(effect, 3).EffectForUnit(*info, nullptr);
    EXPECT_EQ(info->hero.*stat, before + 3) << effect;
  }
}

// A stat from a damaged save at the int limit: a fruit stops there instead of wrapping.
TEST_F(EffectForUnitTest, FruitsSaturateAtTheIntLimits) {
  const std::pair<int, int HeroInfoData::*> fruits[] = {{SEAddForce, &HeroInfoData::force},
                                                        {SEAddIntelligence, &HeroInfoData::intelligence},
                                                        {SEAddCommand, &HeroInfoData::command},
                                                        {SEAddAgile, &HeroInfoData::agile},
                                                        {SEAddLuck, &HeroInfoData::luck}};
  for (const auto& [effect, stat] : fruits) {
    // A fresh record for each stat keeps the extreme value of one round out of the next.
    auto info = Record(0);
    info->hero.*stat = INT_MAX;
    Consumable(effect, 5).EffectForUnit(*info, nullptr);
    EXPECT_EQ(info->hero.*stat, INT_MAX) << effect;
    info->hero.*stat = INT_MIN;
    // A negative amount does lower a stat, unlike healing, where it counts as 0. INT_MIN - 5 would
    // leave the int range, so the stat stays at INT_MIN.
    Consumable(effect, -5).EffectForUnit(*info, nullptr);
    EXPECT_EQ(info->hero.*stat, INT_MIN) << effect;
  }
}

TEST_F(EffectForUnitTest, LevelItemOtherCodesAndTheGivenEffect) {
  auto info = General(10, 100, 5, 10);
  EffectAction level = Consumable(SEAddLevel, 0).EffectForUnit(*info, nullptr);
  EXPECT_TRUE(level.isLevelUp);
  // 100 is what one level costs in experience when `PlayerLevelUpBy` pays for it.
  EXPECT_EQ(level.expDelta, 100);
  for (int other : {0, 45, 60, -1}) {  // EENone, EEAutoEatBean and codes outside the table
    EffectAction none = Consumable(other, 50).EffectForUnit(*info, nullptr);
    EXPECT_EQ(none.hpDelta + none.mpDelta + none.expDelta, 0) << other;
    EXPECT_FALSE(none.isCureState || none.isLevelUp || none.isTeamLvUp) << other;
  }
  // The effect of `sundries` wins over the item's own.
  EquipmentData given = Consumable(SEAddMP, 3);
  // The general lacks 90 HP and 5 MP, so the item's own effect would show as 50 HP. Only the 3 MP
  // of `given` come back, which shows that the two effects are not added together.
  EffectAction action = Consumable(SEAddHP, 50).EffectForUnit(*info, &given);
  EXPECT_EQ(action.hpDelta, 0);
  EXPECT_EQ(action.mpDelta, 3);
}

}  // namespace
