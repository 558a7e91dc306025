// The arithmetic of the equipment change and the item details: which pieces a troop may wear,
// a piece's eight columns with its effect bonus, the comparison, and the detail card's numbers.
#include "screens/prepare/EquipRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "foundation/data/CodeTables.h"

namespace {

// Exercises the equipment rules on rows and troops made in place, without panels or tables.
// Permission is decided first: weapons and armour by the troop's lists of kinds, assist items by
// troop type. A permitted piece is then turned into eight optional columns, where an empty one
// means the piece says nothing about that value, and two such sets are compared column by column.
// The remaining tests cover the detail card's sums and joined names, including zero, overflow and
// codes that have no entry.
EquipmentData Item(int itemType, int kind, int valueAbility, int effect = 0, int valueEffect = 0) {
  EquipmentData item;
  item.itemType = itemType;
  item.type = kind;
  item.valueAbility = valueAbility;
  item.numEffect = effect;
  item.valueEffect = valueEffect;
  item.price = 100;
  return item;
}

// Weapon and armour kinds are separate lists, so a test can allow a number in one and leave it out
// of the other.
TeamData Troop(int type, std::vector<int> weapons, std::vector<int> armour = {}) {
  TeamData team;
  team.type = type;
  team.weaponType = std::move(weapons);
  team.armorType = std::move(armour);
  return team;
}

// Writes an empty value as "-", which keeps it apart from a real 0 in failure messages and in the
// expected columns.
std::string Shown(std::optional<int> value) { return value ? std::to_string(*value) : "-"; }

std::vector<std::string> Shown(const EquipColumnValues& values) {
  std::vector<std::string> texts;
  for (const auto& value : values) texts.push_back(Shown(value));
  return texts;
}

TEST(EquipRulesTest, CandidatesAreThePiecesTheTroopMayWearInInventoryOrder) {
  // All rows are in the vector before any unit is made. The units point at its elements, and a
  // later insertion could move them.
  std::vector<EquipmentData> rows = {Item(kTypeWeapon, 1, 10), Item(kTypeWeapon, 3, 10), Item(kTypeWeapon, 12, 10)};
  std::vector<EquipmentUnitPtr> bag;
  for (const EquipmentData& row : rows) bag.push_back(std::make_shared<EquipmentUnit>(&row));
  // A second unit on the first row checks that duplicates are listed separately: kinds 1, 3, 12, 1
  // against the allowed 1 and 12 leave positions 0, 2 and 3.
  bag.push_back(std::make_shared<EquipmentUnit>(&rows[0]));
  std::vector<EquipmentUnitPtr> listed = ChangeCandidates(bag, Troop(0, {1, 12}), kTypeWeapon);
  EXPECT_EQ(listed, (std::vector<EquipmentUnitPtr>{bag[0], bag[2], bag[3]}));

  EquipmentData forAll = Item(kTypeAssist, 0, 0);
  forAll.teamEnable = TCAll;
  EquipmentData forCavalry = Item(kTypeAssist, 0, 0);
  forCavalry.teamEnable = 4;
  for (int troopType : {0, 4, 9}) {
    EXPECT_TRUE(TroopMayUse(Troop(troopType, {}), kTypeAssist, forAll)) << troopType;
    EXPECT_EQ(TroopMayUse(Troop(troopType, {}), kTypeAssist, forCavalry), troopType == 4) << troopType;
  }
  EXPECT_TRUE(TroopMayUse(Troop(0, {}, {2}), kTypeArmor, Item(kTypeArmor, 2, 5)));
  // Kind 2 is allowed here as a weapon only, so the armour of the same number must be refused.
  EXPECT_FALSE(TroopMayUse(Troop(0, {2}, {}), kTypeArmor, Item(kTypeArmor, 2, 5)));
}

// The slot and weapon kind choose the column for the ability. The effect then adds to a column
// that already has a value or fills an empty one.
TEST(EquipRulesTest, ColumnsTakeTheAbilityThenAddOrSetTheEffect) {
  struct Case {
    const char* what;
    kItemType slot;
    EquipmentData item;
    std::vector<std::string> columns;  // HP, MP, attack, erupt, defence, morale, willpower, move
  };
  // Armour 5 with defence 3 meets in one column and gives 8, while the same armour with 50 HP
  // fills two. A sword with willpower keeps 20 in attack and puts 4 in willpower. The experience
  // effect has no column, so all eight stay empty.
  const std::vector<Case> cases = {
      {"sword", kTypeWeapon, Item(kTypeWeapon, WTSword, 20), {"-", "-", "20", "-", "-", "-", "-", "-"}},
      {"fan", kTypeWeapon, Item(kTypeWeapon, WTFan, 15), {"-", "-", "-", "-", "-", "-", "15", "-"}},
      {"double sword", kTypeWeapon, Item(kTypeWeapon, WTSPDSword, 9), {"-", "-", "-", "-", "-", "-", "9", "-"}},
      {"armour + defence",
       kTypeArmor,
       Item(kTypeArmor, 0, 5, EEAssistDefend, 3),
       {"-", "-", "-", "-", "8", "-", "-", "-"}},
      {"armour + HP", kTypeArmor, Item(kTypeArmor, 0, 5, EEAssistHP, 50), {"50", "-", "-", "-", "5", "-", "-", "-"}},
      {"sword + attack",
       kTypeWeapon,
       Item(kTypeWeapon, WTSword, 20, EEAssistAttack, 4),
       {"-", "-", "24", "-", "-", "-", "-", "-"}},
      {"sword + willpower",
       kTypeWeapon,
       Item(kTypeWeapon, WTSword, 20, EEAssistWillpower, 4),
       {"-", "-", "20", "-", "-", "-", "4", "-"}},
      {"assist attack",
       kTypeAssist,
       Item(kTypeAssist, 0, 0, EEAssistAttack, 6),
       {"-", "-", "6", "-", "-", "-", "-", "-"}},
      {"assist erupt",
       kTypeAssist,
       Item(kTypeAssist, 0, 0, EEAssistErupt, 7),
       {"-", "-", "-", "7", "-", "-", "-", "-"}},
      {"assist morale",
       kTypeAssist,
       Item(kTypeAssist, 0, 0, EEAssistMorale, 2),
       {"-", "-", "-", "-", "-", "2", "-", "-"}},
      {"assist MP", kTypeAssist, Item(kTypeAssist, 0, 0, EEAssistMP, 30), {"-", "30", "-", "-", "-", "-", "-", "-"}},
      {"assist move", kTypeAssist, Item(kTypeAssist, 0, 0, EEAssistMove, 1), {"-", "-", "-", "-", "-", "-", "-", "1"}},
      {"assist experience",
       kTypeAssist,
       Item(kTypeAssist, 0, 0, EEAssistExp, 9),
       {"-", "-", "-", "-", "-", "-", "-", "-"}},
  };
  for (const Case& c : cases) {
    EquipmentUnit unit(&c.item);
    EXPECT_EQ(Shown(EquipColumnsOf(unit, c.slot)), c.columns) << c.what;
  }
  // The ability grows with the level before the bonus is added.
  EquipmentData armour = Item(kTypeArmor, 0, 5, EEAssistDefend, 3);
  armour.grow = 2;
  EquipmentUnit levelled(&armour);
  // Two levels above the first add 2 each: 5 + 2 * (3 - 1) = 9, and the bonus of 3 makes 12.
  levelled.level = 3;
  EXPECT_EQ(EquipColumnsOf(levelled, kTypeArmor)[kColumnDefence], 12);
}

TEST(EquipRulesTest, TheHigherValueIsGreenTheLowerRedAndAMissingOneCountsAsZero) {
  struct Case {
    std::optional<int> now, picked;
    ColumnTint nowTint, pickedTint;
  };
  // Because an empty side counts as 0, a worn -3 against nothing is the lower value and turns red,
  // while a worn 0 against nothing is a tie and stays white.
  const std::vector<Case> cases = {
      {20, std::nullopt, ColumnTint::Green, ColumnTint::Red},
      {std::nullopt, 15, ColumnTint::Red, ColumnTint::Green},
      {std::nullopt, std::nullopt, ColumnTint::White, ColumnTint::White},
      {0, std::nullopt, ColumnTint::White, ColumnTint::White},
      {-3, std::nullopt, ColumnTint::Red, ColumnTint::Green},
      {7, 7, ColumnTint::White, ColumnTint::White},
  };
  for (const Case& c : cases) {
    ColumnTints tints = CompareColumn(c.now, c.picked);
    EXPECT_EQ(tints.now, c.nowTint) << Shown(c.now) << " vs " << Shown(c.picked);
    EXPECT_EQ(tints.picked, c.pickedTint) << Shown(c.now) << " vs " << Shown(c.picked);
  }
}

TEST(EquipRulesTest, DetailNumbers) {
  EquipmentData weapon = Item(kTypeWeapon, WTSword, 10);
  weapon.grow = 4;
  // Level 1 is the base value, so level 3 adds growth twice: 10 + 4 * (3 - 1) = 18. With growth
  // and level both at INT_MAX, the result has to stop at the limit instead of wrapping round.
  EXPECT_EQ(DetailAbility(weapon, 3), 18);
  EXPECT_EQ(DetailAbility(weapon, 1), 10);
  weapon.grow = INT_MAX;
  EXPECT_EQ(DetailAbility(weapon, INT_MAX), INT_MAX) << "saturates";

  EXPECT_FLOAT_EQ(ExperienceFill(37, 100), 0.37f);
  // A needed amount of zero or less gives an empty bar, which avoids a division by zero and a
  // negative fill.
  EXPECT_FLOAT_EQ(ExperienceFill(5, 0), 0);
  EXPECT_FLOAT_EQ(ExperienceFill(5, -1), 0);
}

TEST(EquipRulesTest, TroopTypesAreListedOnceInTableOrderAndJoined) {
  // Type 3 appears twice, first with the lance alone. For the sword it therefore takes its place
  // at its second entry, after type 1, which gives 1, 3, 2; for the lance it is listed once
  // although both entries match.
  const std::vector<TeamData> teams = {Troop(3, {WTLance}), Troop(1, {WTSword}, {0}), Troop(3, {WTLance, WTSword}),
                                       Troop(2, {WTSword}, {0})};
  EXPECT_EQ(TroopTypesFor(teams, kTypeWeapon, WTSword), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(TroopTypesFor(teams, kTypeWeapon, WTLance), (std::vector<int>{3}));
  EXPECT_EQ(TroopTypesFor(teams, kTypeArmor, 0), (std::vector<int>{1, 2}));
  EXPECT_TRUE(TroopTypesFor(teams, kTypeWeapon, WTFan).empty());
  EXPECT_EQ(JoinNames({"步兵", "骑兵", "弓兵"}), "步兵、骑兵、弓兵");
  EXPECT_EQ(JoinNames({"步兵"}), "步兵");
  EXPECT_EQ(JoinNames({}), "");
  // A troop type without a name leaves no empty place between the others.
  EXPECT_EQ(JoinNames({"", "步兵", "", "弓兵", ""}), "步兵、弓兵");
}

TEST(EquipRulesTest, AMissingCodeGivesNoTextAndNoThrow) {
  const std::map<int, int> table = {{1, 471}};
  EXPECT_EQ(CodeTextNumber(table, 1, "troops"), 471);
  // Zero stands for "no text" here, so a caller can carry on with a code that its table does not
  // have.
  EXPECT_EQ(CodeTextNumber(table, 99, "troops"), 0);
}

}  // namespace
