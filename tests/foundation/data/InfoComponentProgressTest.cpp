// General's record over a campaign: experience on records, levels, class changes, status changes,
// the buff countdown and script edits.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Log.h"
#include "foundation/data/InfoComponent.h"
#include "tests/foundation/data/RecordFixture.h"

using namespace items;

using ProgressTest = RecordTest;

// Runs fixture records through the campaign rules of InfoComponent and compares them with numbers
// worked out from the fixture's heroes, classes and items. Level, class, gear and script additions
// all feed the stats that `RefreshAbility` rebuilds, so tests that write `level` directly call it
// before reading them. A FakeUnit attached through `unit.Set` counts what the record asks of its
// battle unit; without one, levelling returns no strategies. The hub's `difficultLevel` is shared
// state that decides how far computer generals may rise.
TEST_F(ProgressTest, ExperienceReadsTheRecords) {
  auto attacker = Record(0);
  auto target = Record(2);
  attacker->level = target->level = 10;
  target->SetCurrentHP(30);
  EXPECT_EQ(attacker->ExpAttackTo(target.get(), false, -29), 8);
  EXPECT_EQ(attacker->ExpAttackTo(target.get(), false, -30), 32);  // a kill
  attacker->assist = Unit(hub().AssistWithNum(kExpCharm));
  EXPECT_EQ(attacker->ExpAttackTo(target.get(), false, -30), 48);

  EXPECT_EQ(attacker->WeaponExpTo(target.get(), false, false), 0);  // no weapon
  attacker->weapon = Unit(hub().WeaponWithNum(kSword));
  EXPECT_EQ(attacker->WeaponExpTo(nullptr, false, false), 3);
  EXPECT_EQ(attacker->WeaponExpTo(target.get(), false, false), 3);  // 2 with the charm's × 1.5
  target->level = 11;
  EXPECT_EQ(attacker->WeaponExpTo(target.get(), false, false), 4);

  // The defender's own charm counts for its armour, not the attacker's.
  target->armor = Unit(hub().ArmorWithNum(kChest));
  EXPECT_EQ(target->ArmorExpFrom(attacker.get(), false, false), 3);
  target->assist = Unit(hub().AssistWithNum(kExpCharm));
  attacker->assist = nullptr;
  EXPECT_EQ(target->ArmorExpFrom(attacker.get(), false, false), 4);

  auto mage = Record(1);
  mage->weapon = Unit(hub().WeaponWithNum(kFan));
  mage->level = 10;
  EXPECT_EQ(mage->WeaponExpTo(target.get(), true, false), 3);
  EXPECT_EQ(mage->WeaponExpTo(target.get(), false, false), 0);
}

TEST_F(ProgressTest, LevelsAndTheCap) {
  auto info = Record(0);
  info->level = 97;
  // 97 + 5 stops at 99. The returned list holds learned strategies and is empty because no unit is
  // attached.
  EXPECT_TRUE(info->LevelUpBy(5).empty());
  EXPECT_EQ(info->level, 99);
  const Ability at99 = info->ability;
  EXPECT_TRUE(info->LevelUpBy(5).empty());
  EXPECT_EQ(info->level, 99);
  EXPECT_EQ(info->ability, at99);

  struct Case {
    bool player;
    int difficulty, expect;
  };
  // Only a computer general at difficulty 1 or 2 passes 99. A player's general stays capped even
  // at difficulty 2, as does a computer one at 0 or below.
  const Case cases[] = {{false, 1, 120}, {false, 2, 120}, {false, 0, 99}, {false, -1, 99}, {true, 2, 99}};
  for (const Case& c : cases) {
    auto general = Record(2, c.player);
    hub().difficultLevel = c.difficulty;
    general->LevelUpToLevel(120);
    EXPECT_EQ(general->level, c.expect) << c.player << " " << c.difficulty;
  }

  info->level = 10;
  info->currentExp = 230;
  // Each level is paid with 100 experience: 230 - 200 leaves 30. With 150 the payment runs short,
  // yet both levels are granted and the rest is held at 0 instead of -50.
  info->PlayerLevelUpBy(2);
  EXPECT_EQ(info->currentExp, 30);
  EXPECT_EQ(info->level, 12);
  info->currentExp = 150;
  info->PlayerLevelUpBy(2);
  EXPECT_EQ(info->currentExp, 0);
  EXPECT_EQ(info->level, 14);
}

TEST_F(ProgressTest, LevellingWithAUnitLearnsStrategies) {
  auto info = Record(0);
  FakeUnit unit;
  unit.learned = {hub().MagicWithNum(4)};
  info->unit.Set(&unit);
  // Set below the maximum so that a refill would be noticed.
  info->currentHP(50);
  auto learned = info->LevelUpBy(9);
  EXPECT_EQ(learned, unit.learned);
  // Nine levels from level 1 make one request with the final level, 10, not one request for each
  // level passed.
  EXPECT_EQ(unit.learnCalls, (std::vector<std::pair<int, int>>{{classes::kFoot1, 10}}));
  EXPECT_EQ(info->currentHP(), 50);  // a level-up does not heal
}

TEST_F(ProgressTest, PromotionEnable) {
  struct Case {
    int team, level;
    bool expect;
  };
  // The first class needs level 25 and the second level 50. The third has nothing above it, so
  // even 99 does not help, and a class outside that ladder is refused at 80.
  const Case cases[] = {{classes::kPastEnd, 80, false}, {classes::kFoot1, 24, false}, {classes::kFoot1, 25, true},
                        {classes::kFoot2, 49, false},   {classes::kFoot2, 50, true},  {classes::kFoot3, 99, false}};
  for (const Case& c : cases) {
    auto info = Record(0);
    info->team = hub().TeamWithNum(c.team);
    info->level = c.level;
    EXPECT_EQ(info->IsTeamLevelUpEnable(), c.expect) << c.team << " " << c.level;
  }
}

TEST_F(ProgressTest, PromotionPicksTheSpriteAndFillsHpAndMp) {
  auto info = Record(0);  // sprites [200, 201, 202]
  info->level = 30;
  info->RefreshAbility();
  // HP and MP are emptied first so that the refill by the promotion shows.
  info->SetCurrentHP(3);
  info->currentMP = 0;
  // Returns the sprite used before the change, 200, while the hero already carries the new one,
  // 201.
  EXPECT_EQ(info->TeamLevelUp(), 200);
  EXPECT_EQ(info->team->num, classes::kFoot2);
  EXPECT_EQ(info->hero.numTeam, classes::kFoot2);
  EXPECT_EQ(info->hero.numSAnim, 201);
  EXPECT_EQ(info->currentHP(), info->maxHP);
  EXPECT_EQ(info->currentMP, info->maxMP);
  // Comes to 100 + 10 × 31 = 410.
  EXPECT_EQ(info->maxHP, 100 + 10 * (30 + 4 - 3));

  // The general is still at level 30, below the 50 that `IsTeamLevelUpEnable` asks of this class,
  // and is promoted all the same. `TeamLevelUp` does not test the level, so a caller has to ask
  // first.
  EXPECT_EQ(info->TeamLevelUp(), 201);
  EXPECT_EQ(info->hero.numSAnim, 202);
  EXPECT_EQ(info->TeamLevelUp(), 202);  // no class above level 3: nothing changes
  EXPECT_EQ(info->team->num, classes::kFoot3);

  auto single = Record(2);  // one sprite only: the list is shorter than the class level
  single->TeamLevelUp();
  EXPECT_EQ(single->hero.numSAnim, 210);

  auto noList = Record(2);
  // Edits the hub's own hero table in place, so it has to come after the one-sprite case above,
  // which needs that list.
  const_cast<HeroData*>(hub().HeroWithNum(2))->numSAnim.clear();
  noList->TeamLevelTo(3);
  EXPECT_EQ(noList->team->num, classes::kFoot3);
  EXPECT_EQ(noList->hero.numSAnim, 102);  // the class's own sprite
  // There is no class level 7, so the general keeps the class it has.
  noList->TeamLevelTo(7);
  EXPECT_EQ(noList->team->num, classes::kFoot3);
}

TEST_F(ProgressTest, ClassChangeRelearnsOnTheUnit) {
  auto info = Record(0);
  info->level = 12;
  const TeamData* before = info->team;
  // An unknown class number leaves the record as it was, down to the same class pointer.
  info->TeamChangeTo(555);
  EXPECT_EQ(info->team, before);

  FakeUnit unit;
  info->unit.Set(&unit);
  info->TeamChangeTo(classes::kMage);
  EXPECT_EQ(info->team->num, classes::kMage);
  EXPECT_FALSE(info->IsOfficer());
  // Strategies of the old class are cleared once, and the unit is asked to learn those of the new
  // class for the current level, 12.
  EXPECT_EQ(unit.clears, 1);
  EXPECT_EQ(unit.learnCalls, (std::vector<std::pair<int, int>>{{classes::kMage, 12}}));
  EXPECT_EQ(info->currentHP(), info->maxHP);
}

TEST_F(ProgressTest, StateChangesForOfficersAndStrategists) {
  // Expected counters: attack, defend, erupt, morale, all, move, willpower, stop, chaos, poison, silent.
  using Counters = std::array<int, 11>;
  // Flattens the state into the order given above, so one comparison also catches a counter that
  // should not have moved.
  auto counters = [](const CharState& s) {
    return Counters{s.buffAttack,    s.buffDefend, s.buffErupt, s.buffMorale, s.buffAll, s.buffMove,
                    s.buffWillpower, s.stop,       s.chaos,     s.poison,     s.silent};
  };
  struct Case {
    int code;
    Counters officer, strategist;
  };
  const Counters none{};
  // Counters left out of a row are 0. Codes 0 and 6 are the two that depend on the class: they
  // move attack for an officer and willpower for a strategist. A raise starts at 2 and a lowering
  // at -2, while 12, 13, 18 and 19 touch no counter.
  const Case cases[] = {
      {0, {2, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 2}},
      {1, {0, 2}, {0, 2}},
      {2, {0, 0, 2}, {0, 0, 2}},
      {3, {0, 0, 0, 2}, {0, 0, 0, 2}},
      {4, {0, 0, 0, 0, 2}, {0, 0, 0, 0, 2}},
      {5, {0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 2}},
      {6, {-2}, {0, 0, 0, 0, 0, 0, -2}},
      {7, {0, -2}, {0, -2}},
      {8, {0, 0, -2}, {0, 0, -2}},
      {9, {0, 0, 0, -2}, {0, 0, 0, -2}},
      {10, {0, 0, 0, 0, -2}, {0, 0, 0, 0, -2}},
      {11, {0, 0, 0, 0, 0, -2}, {0, 0, 0, 0, 0, -2}},
      {12, none, none},
      {13, none, none},
      {14, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
      {15, {0, 0, 0, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 2}},
      {16, {0, 0, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 2}},
      {17, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
      {18, none, none},
      {19, none, none},
  };
  auto officer = Record(0);
  auto strategist = Record(1);
  for (const Case& c : cases) {
    // Both states are cleared for each row, otherwise the counters of earlier codes would still be
    // set.
    officer->charState.Init();
    strategist->charState.Init();
    officer->ChangeCharStateWith(c.code);
    strategist->ChangeCharStateWith(c.code);
    EXPECT_EQ(counters(officer->charState), c.officer) << "code " << c.code;
    EXPECT_EQ(counters(strategist->charState), c.strategist) << "code " << c.code;
  }

  officer->charState.buffDefend = 1;
  officer->ChangeCharStateWith(CharStateChangeBuffDefend);
  EXPECT_EQ(officer->charState.buffDefend, 2);  // renewed, not added
  officer->charState.stop = officer->charState.poison = 2;
  officer->ChangeCharStateWith(CharStateChangeRecover);
  EXPECT_FALSE(officer->IsHasBadState());

  FakeUnit unit;
  officer->unit.Set(&unit);
  // This change acts through the attached unit, which begins its turn once more.
  officer->ChangeCharStateWith(CharStateChangeReAction);
  EXPECT_EQ(unit.turnBegins, 1);
}

TEST_F(ProgressTest, BuffCountdownUsesTheGameRandomAndTheHerosLuck) {
  auto scripted = std::make_unique<engine::ScriptedRandom>();
  // The engine takes ownership of the generator, so a plain pointer is kept to script the draws
  // and count them.
  engine::ScriptedRandom* random = scripted.get();
  engine::Engine::Get().SetRandom(std::move(scripted));
  auto info = Record(0);
  info->hero.luck = 110;  // threshold 55: a raise ends below 5
  info->charState.buffAttack = 1;
  info->charState.buffDefend = 2;
  info->charState.buffWillpower = -1;
  // The draws are used in counter order. Attack at 1 takes the 4, which is below 5, so the raise
  // ends and reports -1. Willpower at -1 takes the 54, which is below 55, so the lowering ends and
  // reports 1. Defend at 2 only counts down to 1 and needs no draw, which is why two are enough.
  random->PushInt(4);
  random->PushInt(54);
  EXPECT_EQ(info->BuffCheckProcPerTurn(), (std::vector<int>{-1, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(random->Draws(), 2);
  EXPECT_EQ(info->charState.buffDefend, 1);
}

TEST_F(ProgressTest, ScriptEditsOfOneAttribute) {
  auto info = Record(0);
  info->level = 10;
  info->RefreshAbility();
  info->SetAttribute(kAttributeTypeLv, kLogicalSymbolTypePlus, 3);
  EXPECT_EQ(info->level, 13);

  info->addAbility.attack = 0;
  info->RefreshAbility();
  // Written after the refresh, which would overwrite it. Doubling 40 gives 80, and the difference
  // of 40 is what goes into `addAbility`.
  info->ability.attack = 40;  // the stored stat counts, buffs do not
  info->charState.buffAttack = 2;
  info->SetAttribute(kAttributeTypeAttack, kLogicalSymbolTypeMuti, 2);
  EXPECT_EQ(info->addAbility.attack, 40);

  info->addAbility.attack = 0;
  info->RefreshAbility();
  info->ability.attack = 41;
  // 41 / 2 is 20 in whole numbers, so the stored change is 20 - 41 = -21.
  info->SetAttribute(kAttributeTypeAttack, kLogicalSymbolTypeDivide, 2);
  EXPECT_EQ(info->addAbility.attack, -21);

  info->addAbility = Ability{};
  info->RefreshAbility();
  const Ability before = info->ability;
  // Division by zero is ignored and leaves the stats as they were.
  info->SetAttribute(kAttributeTypeAttack, kLogicalSymbolTypeDivide, 0);
  EXPECT_EQ(info->ability, before);
  info->SetAttribute(kAttributeTypeDefend, kLogicalSymbolTypeMinus, 4);
  EXPECT_EQ(info->ability.defend, before.defend - 4);

  info->SetCurrentHP(info->maxHP - 5);
  // Current HP and MP stay between 0 and their maximum: 5 below the maximum plus 10 ends at the
  // maximum, and 50 - 200 ends at 0.
  info->SetAttribute(kAttributeTypeCurHP, kLogicalSymbolTypePlus, 10);
  EXPECT_EQ(info->currentHP(), info->maxHP);
  info->SetCurrentHP(50);
  info->SetAttribute(kAttributeTypeCurHP, kLogicalSymbolTypeMinus, 200);
  EXPECT_EQ(info->currentHP(), 0);
  info->currentMP = 3;
  info->SetAttribute(kAttributeTypeCurMP, kLogicalSymbolTypeMinus, 9);
  EXPECT_EQ(info->currentMP, 0);

  // Comparison symbols change nothing, whatever the attribute.
  info->SetCurrentHP(50);
  const int force = info->hero.force, level = info->level, maxHP = info->maxHP;
  for (int attribute :
       {kAttributeTypeForce, kAttributeTypeCurHP, kAttributeTypeLv, kAttributeTypeMaxHP, kAttributeTypeAttack})
    info->SetAttribute(attribute, kLogicalSymbolTypeEqual, 7);
  EXPECT_EQ(info->hero.force, force);
  EXPECT_EQ(info->currentHP(), 50);
  EXPECT_EQ(info->level, level);
  EXPECT_EQ(info->maxHP, maxHP);

  info->SetAttribute(kAttributeTypeForce, kLogicalSymbolTypePlus, 20);
  EXPECT_EQ(info->hero.force, force + 20);
  // At level 13 this is 12 from the faster growth plus 10 from the force itself, 22 more attack
  // than before.
  EXPECT_EQ(info->ability.attack, before.attack + (info->level - 1) + 10);  // grade 4 now grows by 3
  info->SetAttribute(kAttributeTypeHeadNum, kLogicalSymbolTypeMuti, 3);
  info->SetAttribute(kAttributeTypeMaxHP, kLogicalSymbolTypePlus, 30);
  EXPECT_EQ(info->maxHP, maxHP + 30);
}

TEST_F(ProgressTest, EquipmentLevelUpsAddGrowth) {
  auto info = Record(0);
  info->EquipWeapon(Unit(hub().WeaponWithNum(kSword)));
  info->EquipArmor(Unit(hub().ArmorWithNum(kChest)));
  const Ability before = info->ability;
  // Like a general's level, an item's costs 100 experience, so 120 leaves 20.
  info->weapon->exp = 120;
  info->WeaponLevelUp();
  info->ArmorLevelUp();
  EXPECT_EQ(info->weapon->level, 2);
  EXPECT_EQ(info->weapon->exp, 20);
  // The level-up adds the growth straight to the stats. The refresh below must reach the same
  // total, or stats would jump the next time they are rebuilt.
  EXPECT_EQ(info->ability.attack, before.attack + 3);
  EXPECT_EQ(info->ability.defend, before.defend + 2);
  const Ability after = info->ability;
  info->RefreshAbility();
  EXPECT_EQ(info->ability, after);  // the same total through the item's value rule
  info->weapon = nullptr;
  // With no weapon equipped the call has nothing to raise and just has to return.
  info->WeaponLevelUp();
}

TEST_F(ProgressTest, ScriptValuesAtTheIntLimitsSaturateInsteadOfOverflowing) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  auto info = Record(0);
  info->level = 10;
  info->currentExp = 50;
  // At 100 experience a level this costs 3000000000, more than an int holds. The experience still
  // ends at 0 and the level at the cap.
  info->PlayerLevelUpBy(30000000);
  EXPECT_EQ(info->currentExp, 0);
  EXPECT_EQ(info->level, 99);
  info->level = 10;
  info->LevelUpBy(kMax);
  EXPECT_EQ(info->level, 99);

  info->SetAttribute(kAttributeTypeAttack, kLogicalSymbolTypePlus, kMax);
  EXPECT_EQ(info->ability.attack, kMax);
  info->charState.buffAttack = 2;
  // The buff comes on top of a stat that is already at the limit, so the sum must stop there as
  // well. The same goes for move and for the weapon's growth below.
  EXPECT_EQ(info->AbilityCurAttack(), kMax);
  info->ability.move = kMax;
  info->charState.buffMove = 2;
  EXPECT_EQ(info->AbilityCurMove(), kMax);
  info->weapon = Unit(hub().WeaponWithNum(kSword));
  info->WeaponLevelUp();
  EXPECT_EQ(info->ability.attack, kMax);

  // Multiplying the level by a huge negative number drives it to the bottom of the range.
  info->addAbility = Ability{};
  info->weapon = nullptr;
  info->level = 10;
  // 10 × -300000000 is -3000000000, below the smallest int.
  info->SetAttribute(kAttributeTypeLv, kLogicalSymbolTypeMuti, -300000000);
  EXPECT_LT(info->level, 0);
  EXPECT_EQ(info->ability.attack, kMin);

  // A computer general at hard may stand far above the cap; its stats stay positive.
  auto computer = Record(2, false);
  hub().difficultLevel = 1;
  // The level itself fits in an int, but a growth of just 2 per level would already give
  // 4000000000. A wrapped result could turn negative, which the checks for positive stats would
  // catch.
  computer->LevelUpToLevel(2000000000);
  EXPECT_EQ(computer->level, 2000000000);
  EXPECT_GT(computer->ability.attack, 0);
  EXPECT_GT(computer->maxHP, 0);
  EXPECT_GT(computer->maxMP, 0);
}
