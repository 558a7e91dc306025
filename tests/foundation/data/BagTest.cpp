// Inventory: new-game contents, collection bonus, buying, selling with fruit, item levels and the
// "Store" record.
#include "foundation/data/Bag.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Log.h"
#include "tests/foundation/data/RecordFixture.h"

using namespace items;

// Exercises the bag together with its equipment units and the item rows held by the data hub. A
// test seeds money or units, runs buy, sell, add, use or load operations, and compares money,
// lists and levels with exact figures, so the sums rely on starting amounts that are set or known.
// Rows are looked up in the hub by number, and a unit points at its row. Unit numbers come from
// one static counter that advances when a unit is built from a row, so the order of construction
// decides the numbers expected later.
class BagTest : public RecordTest {
 protected:
  Bag& bag() { return Bag::GetInstance(); }
  DataCache& hub() { return DataCache::GetInstance(); }
  // Building the unit draws the next number from the static counter even if it never reaches the
  // bag. The unit belongs to no list until a test adds it.
  EquipmentUnitPtr Unit(const EquipmentData* row, int level = 1) {
    auto eu = std::make_shared<EquipmentUnit>(row);
    eu->level = level;
    return eu;
  }
};

TEST_F(BagTest, NewGameInAFreshRun) {
  bag().InitData();
  EXPECT_EQ(bag().money, 500);
  EXPECT_EQ(bag().ambition, 50);
  ASSERT_EQ(bag().weaponUnits.size(), 1u);
  ASSERT_EQ(bag().armorUnits.size(), 1u);
  ASSERT_EQ(bag().assistUnits.size(), 1u);
  // Numbers follow the order in which the starting items are built: weapon 0, armour 1, assist 2,
  // which leaves the counter at 3.
  EXPECT_EQ(bag().weaponUnits[0]->num, 0);
  EXPECT_EQ(bag().armorUnits[0]->num, 1);
  EXPECT_EQ(bag().assistUnits[0]->num, 2);
  EXPECT_EQ(bag().weaponUnits[0]->level, 1);
  EXPECT_EQ(bag().weaponUnits[0]->equipment->num, kSword);
  ASSERT_EQ(bag().sundriesUnits.size(), 1u);
  EXPECT_EQ(bag().sundriesUnits[0]->sundry->num, kBean);
  EXPECT_EQ(bag().sundriesUnits[0]->sum, 3);
  EXPECT_EQ(EquipmentUnit::NextNum(), 3);
}

TEST_F(BagTest, SecondNewGameStartsFromTheStartingContentsOnly) {
  bag().InitData();
  // The lance and the four extra beans must vanish with the second InitData. If stacks were merged
  // instead of replaced, the bean count would be 7, not 3.
  bag().BuyWeaponWith(hub().WeaponWithNum(kLance), 1);
  bag().AddSundry(hub().SundryWithNum(kBean), 4);
  bag().InitData();
  EXPECT_EQ(bag().weaponUnits.size(), 1u);
  ASSERT_EQ(bag().sundriesUnits.size(), 1u);
  EXPECT_EQ(bag().sundriesUnits[0]->sum, 3);
  engine::Json store = bag().DictionaryValue();
  EXPECT_EQ(store["Sundry"], engine::Json::parse(R"({"0":3})"));
  // Loading the record just written must reproduce it exactly, so saving and loading agree on the
  // counter as well as on the contents.
  ASSERT_TRUE(bag().SetData(store));
  EXPECT_EQ(bag().DictionaryValue(), store);
}

TEST_F(BagTest, CollectionBonusNeedsFiftyEntries) {
  for (int entries : {49, 50}) {
    // Emptying the bag and clearing the three sets makes each pass independent, including of
    // treasures that an earlier test step may have put in the sets.
    bag().Replace({});  // empty
    hub().weaponGemIds.clear();
    hub().armorGemIds.clear();
    hub().assistGemIds.clear();
    // Ids alternate between the weapon and armour sets, 25 in each for 50 entries, and the assist
    // set stays empty. The threshold therefore applies to the sum of the sets, not to a single
    // one.
    for (int i = 0; i < entries; ++i) (i % 2 ? hub().armorGemIds : hub().weaponGemIds).push_back(100 + i);
    int before = EquipmentUnit::NextNum();
    bag().InitData();
    if (entries == 49) {
      EXPECT_EQ(bag().weaponUnits.size(), 1u);
      // Below the threshold three starting units are built. At 50 entries a second weapon, armour
      // and assist join them, so the counter moves by 6.
      EXPECT_EQ(EquipmentUnit::NextNum(), before + 3);
      continue;
    }
    ASSERT_EQ(bag().weaponUnits.size(), 2u);
    ASSERT_EQ(bag().armorUnits.size(), 2u);
    ASSERT_EQ(bag().assistUnits.size(), 2u);
    EXPECT_EQ(bag().weaponUnits[1]->equipment->num, kTreasureSword);
    EXPECT_EQ(bag().weaponUnits[1]->level, 3);
    EXPECT_EQ(bag().armorUnits[1]->level, 3);
    EXPECT_EQ(bag().assistUnits[1]->level, 1);
    EXPECT_EQ(EquipmentUnit::NextNum(), before + 6);
  }
}

TEST_F(BagTest, BuyingNeedsTheMoneyAndSaneArguments) {
  const EquipmentData* sword = hub().WeaponWithNum(kSword);
  // A sword costs 100, so three cost 300. With 299 the purchase is refused as a whole: no money is
  // taken and no smaller number is delivered.
  bag().money = 299;
  EXPECT_FALSE(bag().BuyWeaponWith(sword, 3));
  EXPECT_EQ(bag().money, 299);
  EXPECT_TRUE(bag().weaponUnits.empty());

  bag().money = 300;
  EXPECT_TRUE(bag().BuyWeaponWith(sword, 3));
  EXPECT_EQ(bag().money, 0);
  ASSERT_EQ(bag().weaponUnits.size(), 3u);
  // One purchase of three builds three separate units with consecutive numbers, not one unit with
  // a count.
  EXPECT_EQ(bag().weaponUnits[1]->num, bag().weaponUnits[0]->num + 1);
  EXPECT_EQ(bag().weaponUnits[2]->num, bag().weaponUnits[0]->num + 2);

  bag().money = 1000;
  EXPECT_FALSE(bag().BuyWeaponWith(sword, 0));
  EXPECT_FALSE(bag().BuyWeaponWith(sword, -2));  // would otherwise pay the buyer
  EXPECT_FALSE(bag().BuyWeaponWith(hub().WeaponWithNum(kTreasureSword), 1));
  EXPECT_FALSE(bag().BuyWeaponWith(hub().WeaponWithNum(kPricelessLance), 1));
  // 2000000000 × 100 is 200000000000, so the cost has to be worked out in a wider type before it
  // is compared with the money. A wrapped product could look affordable.
  EXPECT_FALSE(bag().BuyWeaponWith(sword, 2000000000));  // cost beyond 32 bits
  EXPECT_EQ(bag().money, 1000);
  EXPECT_EQ(bag().weaponUnits.size(), 3u);

  // Beans cost 10 each, so 1000 − 20 − 10 leaves 970. The second purchase joins the existing stack
  // instead of opening another.
  EXPECT_TRUE(bag().BuySundryWith(hub().SundryWithNum(kBean), 2));
  EXPECT_TRUE(bag().BuySundryWith(hub().SundryWithNum(kBean), 1));
  EXPECT_EQ(bag().money, 970);
  ASSERT_EQ(bag().sundriesUnits.size(), 1u);
  EXPECT_EQ(bag().sundriesUnits[0]->sum, 3);
}

TEST_F(BagTest, SellingEquipmentGivesMoneyAndFruit) {
  struct Case {
    bool weapon;
    int num, level, expectMoney, expectFruit;  // fruit -1: none
  };
  // The sale pays price × level: a lance at 200 gives 600 at level 3 and 400 at level 2. In these
  // cases level 3 also yields a fruit, whose number depends on the kind of item, while level 2
  // yields none.
  const Case cases[] = {
      {true, kLance, 3, 600, 11}, {true, kLance, 2, 400, -1},  {true, kSword, 3, 300, 16},  {true, kFan, 3, 450, 12},
      {true, kBow, 3, 360, 15},   {true, kDSword, 3, 390, 12}, {false, kChest, 3, 300, 13}, {false, kCloth, 3, 240, 14},
  };
  for (const Case& c : cases) {
    bag().Replace({});  // empty
    const EquipmentData* row = c.weapon ? hub().WeaponWithNum(c.num) : hub().ArmorWithNum(c.num);
    auto eu = Unit(row, c.level);
    // The unit must be in the bag first, because selling one the bag does not hold pays nothing.
    c.weapon ? bag().AddWeapon(eu) : bag().AddArmor(eu);
    const EquipmentData* fruit = c.weapon ? bag().SellWeapon(eu) : bag().SellArmor(eu);
    EXPECT_EQ(bag().money, c.expectMoney) << c.num;
    EXPECT_TRUE(bag().weaponUnits.empty() && bag().armorUnits.empty());
    if (c.expectFruit < 0) {
      EXPECT_EQ(fruit, nullptr) << c.num;
      EXPECT_TRUE(bag().sundriesUnits.empty());
    } else {
      ASSERT_NE(fruit, nullptr) << c.num;
      EXPECT_EQ(fruit->num, c.expectFruit) << c.num;
      EXPECT_EQ(bag().SundryNum(fruit), 1);
    }
  }
}

TEST_F(BagTest, SellingAssistConsumablesAndStrangers) {
  // The level does not raise the price of an assist item: this charm at level 5 brings 300, the
  // same as a level 1 charm does in SellingTheBagsOwnEntries.
  auto charm = Unit(hub().AssistWithNum(kAttackCharm), 5);
  bag().AddAssist(charm);
  bag().SellAssist(charm);
  EXPECT_EQ(bag().money, 300);
  EXPECT_TRUE(bag().assistUnits.empty());

  // An item that is not in the bag earns nothing.
  bag().SellAssist(charm);
  EXPECT_EQ(bag().SellWeapon(Unit(hub().WeaponWithNum(kLance), 3)), nullptr);
  EXPECT_EQ(bag().money, 300);

  bag().AddSundry(hub().SundryWithNum(kBean), 2);
  // The local copy keeps the stack usable after the sale has removed its entry from the list.
  // Selling 5 from a stack of 2 pays 2 × 10, which takes 300 to 320.
  auto stack = bag().sundriesUnits[0];
  bag().SellSundryUnit(stack, 5);  // capped at the stack
  EXPECT_EQ(bag().money, 320);
  EXPECT_TRUE(bag().sundriesUnits.empty());
}

TEST_F(BagTest, UsingConsumables) {
  // Using an item the bag lacks reports false. Using the last one succeeds and removes the stack,
  // so no entry with a zero sum stays behind.
  EXPECT_FALSE(bag().UseSundry(kBean));
  bag().AddSundry(hub().SundryWithNum(kBean), 2);
  EXPECT_TRUE(bag().UseSundry(kBean));
  EXPECT_EQ(bag().SundryNum(hub().SundryWithNum(kBean)), 1);
  EXPECT_TRUE(bag().UseSundry(kBean));
  EXPECT_TRUE(bag().sundriesUnits.empty());
  EXPECT_EQ(bag().SundryNum(hub().SundryWithNum(kBean)), 0);
}

TEST_F(BagTest, UnknownFruitTypeGivesTheExpFruitWithALog) {
  engine::LogCapture log;
  // An unknown type still returns a real row, number 16, which is also the fruit a level 3 sword
  // yields. Callers get a usable pointer and the log records the odd type.
  const EquipmentData* fruit = bag().AddFairyFruitWithType(7);
  ASSERT_NE(fruit, nullptr);
  EXPECT_EQ(fruit->num, 16);
  EXPECT_TRUE(log.Contains("unkown AddFairyFruitWithType 7"));
}

TEST_F(BagTest, MoneyArithmeticSaturates) {
  // Adding 1000 would give 2147484000, which is past the int limit of 2147483647, so the result
  // stops at the limit.
  bag().money = 2147483000;
  bag().AddMoney(1000);
  EXPECT_EQ(bag().money, 2147483647);
  // The amount is 2^32, which would turn into 0 if it were narrowed to 32 bits first. The true
  // result, −2147483649, lies one below the int minimum and is clamped.
  bag().SubMoney(4294967296LL);
  EXPECT_EQ(bag().money, -2147483647 - 1);
}

TEST_F(BagTest, ItemLevelForAGeneral) {
  const EquipmentData& shop = *hub().WeaponWithNum(kSword);
  struct Case {
    int level;
    bool add;
    int expect;
  };
  // The shop results fit one step per five unit levels, counted from 0, 20 or 40 and capped at 3.
  // Level 27 is 7 past 20, giving 7 / 5 + 1 = 2, and level 39 would give 4 but stops at 3. The add
  // flag raises the result by one, as with 44: 0 + 1 + 1 = 2.
  const Case cases[] = {{4, false, 1},  {4, true, 2},   {15, false, 3}, {20, false, 1},
                        {27, false, 2}, {39, false, 3}, {40, false, 1}, {44, true, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(EquipmentUnit::InitLevelWithUnitLevel(shop, c.level, c.add), c.expect) << c.level << " " << c.add;
  const EquipmentData& treasure = *hub().WeaponWithNum(kTreasureSword);
  // A treasure counts from level 0 throughout: 27 / 5 + 1 = 6 and 44 / 5 + 1 = 9. Level 60 would
  // give 13 and is held at 9.
  EXPECT_EQ(EquipmentUnit::InitLevelWithUnitLevel(treasure, 27, false), 6);
  EXPECT_EQ(EquipmentUnit::InitLevelWithUnitLevel(treasure, 44, false), 9);
  EXPECT_EQ(EquipmentUnit::InitLevelWithUnitLevel(treasure, 60, false), 9);
}

TEST_F(BagTest, LevelCapsByPriceSign) {
  EquipmentUnit treasure(hub().WeaponWithNum(kTreasureSword));
  EquipmentUnit shop(hub().WeaponWithNum(kSword));
  EquipmentUnit priceless(hub().WeaponWithNum(kPricelessLance));
  treasure.exp = shop.exp = 40;
  // LevelUpTo clamps to the cap of the row: 9 for the treasure and 3 for the shop item. The
  // priceless row has no cap at 12, so it never counts as full there. Experience gathered so far
  // is dropped.
  treasure.LevelUpTo(12);
  shop.LevelUpTo(5);
  priceless.LevelUpTo(12);
  EXPECT_EQ(treasure.level, 9);
  EXPECT_EQ(shop.level, 3);
  EXPECT_EQ(priceless.level, 12);
  EXPECT_EQ(treasure.exp, 0);
  EXPECT_TRUE(shop.IsMaxLevel());
  EXPECT_FALSE(priceless.IsMaxLevel());
  EXPECT_FALSE(EquipmentUnit::IsMaxLevel(treasure.equipment, 3));
  EXPECT_TRUE(EquipmentUnit::IsMaxLevel(treasure.equipment, 9));

  EquipmentUnit sword(hub().WeaponWithNum(kSword));
  sword.level = 4;
  EXPECT_EQ(sword.ValueAbility(), 19);  // 10 + 3 × (4 − 1)
  sword.exp = 130;
  // A level-up consumes 100 experience and keeps the rest, so 130 becomes 30. LevelUp itself does
  // not apply the shop cap of 3, as going from 4 to 5 shows.
  sword.LevelUp();
  EXPECT_EQ(sword.level, 5);
  EXPECT_EQ(sword.exp, 30);
}

TEST_F(BagTest, StoreRecordRoundTripWithKeyOrderAndRenumbering) {
  bag().money = 1234;
  bag().ambition = 61;
  // Sundry 12 goes in before the bean, number 0, and the record lists them in that order. The
  // dumped text is compared as a whole, so a container that sorts its keys would fail here.
  bag().AddSundry(hub().SundryWithNum(12), 2);
  bag().AddSundry(hub().SundryWithNum(kBean), 5);
  bag().AddWeapon(Unit(hub().WeaponWithNum(kLance), 2));
  bag().AddWeapon(Unit(hub().WeaponWithNum(kTreasureSword), 7));
  bag().AddArmor(Unit(hub().ArmorWithNum(kCloth)));
  bag().weaponUnits[0]->exp = 45;

  engine::Json store = bag().DictionaryValue();
  EXPECT_EQ(engine::Dump(store),
            R"({"NextEquipNum":3,"Money":1234,"Ambition":61,"Sundry":{"12":2,"0":5},)"
            R"("Weapon":{"Weapon0":{"Num":0,"Exp":45,"Level":2,"NumEquipment":1,"Type":"Weapon"},)"
            R"("Weapon1":{"Num":1,"Exp":0,"Level":7,"NumEquipment":10,"Type":"Weapon"}},)"
            R"("Armor":{"Armor0":{"Num":2,"Exp":0,"Level":1,"NumEquipment":1,"Type":"Armor"}},"Assist":{}})");

  // Member keys are not interpreted: any names come back as Weapon0, Weapon1 in document order.
  engine::Json renamed = store;
  renamed["Weapon"] = engine::Json::object();
  renamed["Weapon"]["x"] = store["Weapon"]["Weapon0"];
  renamed["Weapon"]["y"] = store["Weapon"]["Weapon1"];
  // Emptying the bag first means that the expected contents and numbers can come only from the
  // loaded record, not from units left over.
  bag().Replace({});  // empty, unit numbers from 0
  ASSERT_TRUE(bag().SetData(renamed));
  EXPECT_EQ(EquipmentUnit::NextNum(), 3);
  EXPECT_EQ(bag().DictionaryValue(), store);
}

TEST_F(BagTest, BadStoreRecordLeavesTheInventoryAlone) {
  bag().InitData();
  const engine::Json before = bag().DictionaryValue();
  struct Case {
    const char* fault;
    void (*edit)(engine::Json&);
  };
  // Each edit spoils one spot in an otherwise valid record. The misplaced armour uses a type that
  // is valid in itself, so the loader also has to check it against the list it stands in.
  const Case cases[] = {
      {"unknown item type", [](engine::Json& s) { s["Weapon"]["Weapon0"]["Type"] = "Shield"; }},
      {"unknown armour", [](engine::Json& s) { s["Armor"]["Armor0"]["NumEquipment"] = 77; }},
      {"an armour under the weapons", [](engine::Json& s) { s["Weapon"]["Weapon0"]["Type"] = "Armor"; }},
      {"unknown consumable", [](engine::Json& s) { s["Sundry"]["99"] = 1; }},
      {"a consumable key that is no number", [](engine::Json& s) { s["Sundry"]["abc"] = 1; }},
      {"a weapon list that is no object", [](engine::Json& s) { s["Weapon"] = engine::Json::parse("[1,2]"); }},
      {"no object at all", [](engine::Json& s) { s = engine::Json::parse("[1,2]"); }},
  };
  for (const Case& c : cases) {
    // A new copy per case keeps the faults from piling up, and a new log capture ties the error to
    // this case.
    engine::Json store = before;
    c.edit(store);
    engine::LogCapture log;
    EXPECT_FALSE(bag().SetData(store)) << c.fault;
    // The record has to be checked in full before the bag is touched. Otherwise a fault found late
    // would leave a half-loaded inventory.
    EXPECT_EQ(bag().DictionaryValue(), before) << c.fault;
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0) << c.fault;
  }
}

TEST_F(BagTest, UnknownEquipmentTypeIsLoggedAndLeavesTheRowUnset) {
  engine::LogCapture log;
  EquipmentUnit eu(engine::Json::parse(R"({"Num":4,"Level":2,"Exp":7,"NumEquipment":0,"Type":"Shield"})"));
  EXPECT_EQ(eu.equipment, nullptr);
  EXPECT_EQ(eu.num, 4);
  // A unit read from a record keeps its stored number, 4, and does not advance the counter, unlike
  // a unit built from a row.
  EXPECT_EQ(EquipmentUnit::NextNum(), 0);
  EXPECT_TRUE(log.Contains("Something wrong when equipmentUnit initing,Info: Shield"));
}

TEST_F(BagTest, TreasuresEnterTheCollection) {
  bag().AddWeapon(Unit(hub().WeaponWithNum(kTreasureSword)));
  bag().AddWeapon(Unit(hub().WeaponWithNum(kSword)));
  // Adding a treasure to the bag records its number in the hub's set and in the saved setting. The
  // ordinary sword enters neither.
  EXPECT_EQ(hub().weaponGemIds, std::vector<int>{kTreasureSword});
  EXPECT_EQ(engine::Engine::Get().settings().GetString("weapon_gem"), "[10]");
}

// The screens sell the bag's own list entries: the sale must price the item it was given, even
// though removing it moves the next entry into that place (or frees the last one).
TEST_F(BagTest, SellingTheBagsOwnEntries) {
  bag().AddWeapon(Unit(hub().WeaponWithNum(kLance), 3));
  bag().AddWeapon(Unit(hub().WeaponWithNum(kSword), 1));
  // The argument refers to the list slot itself. If the price were read after the removal, the
  // slot would hold the level 1 sword and pay 100 instead of 200 × 3 = 600.
  const EquipmentData* fruit = bag().SellWeapon(bag().weaponUnits[0]);
  EXPECT_EQ(bag().money, 600);
  ASSERT_NE(fruit, nullptr);
  EXPECT_EQ(fruit->num, 11);
  ASSERT_EQ(bag().weaponUnits.size(), 1u);
  EXPECT_EQ(bag().weaponUnits[0]->equipment->num, kSword);
  EXPECT_EQ(bag().SellWeapon(bag().weaponUnits[0]), nullptr);  // the last entry
  EXPECT_EQ(bag().money, 700);
  EXPECT_TRUE(bag().weaponUnits.empty());

  bag().AddArmor(Unit(hub().ArmorWithNum(kChest), 3));
  bag().AddArmor(Unit(hub().ArmorWithNum(kCloth), 1));
  fruit = bag().SellArmor(bag().armorUnits[0]);
  // The running total goes from 700 to 1000 with the level 3 chest (3 × 100), then up by 80 for
  // the level 1 cloth and by 300 for the charm.
  EXPECT_EQ(bag().money, 1000);
  ASSERT_NE(fruit, nullptr);
  EXPECT_EQ(fruit->num, 13);
  EXPECT_EQ(bag().SellArmor(bag().armorUnits[0]), nullptr);
  EXPECT_EQ(bag().money, 1080);

  bag().AddAssist(Unit(hub().AssistWithNum(kAttackCharm)));
  bag().SellAssist(bag().assistUnits[0]);
  EXPECT_EQ(bag().money, 1380);
  EXPECT_TRUE(bag().armorUnits.empty() && bag().assistUnits.empty());
}

// Counts, unit numbers, levels and experience from a damaged save stand at the ends of the int
// range; ordinary play on them must stop at the limit instead of wrapping.
TEST_F(BagTest, CountsNumbersAndLevelsSaturate) {
  const int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  SundryUnit stack(hub().SundryWithNum(kBean), kMax);
  stack.AddBy(5);
  EXPECT_EQ(stack.sum, kMax);
  stack.sum = kMin;
  stack.SubBy(1);
  EXPECT_EQ(stack.sum, kMin);

  // The stack is pushed straight into the list to place it one below the limit. Adding 3 through
  // the bag would then pass the limit by 2.
  bag().sundriesUnits.push_back(std::make_shared<SundryUnit>(hub().SundryWithNum(kBean), kMax - 1));
  bag().AddSundry(hub().SundryWithNum(kBean), 3);
  EXPECT_EQ(bag().SundryNum(hub().SundryWithNum(kBean)), kMax);

  EquipmentUnit::SetNextNumWithValue(kMax);
  EquipmentUnit last(hub().WeaponWithNum(kSword));
  // The last number is still handed out, and the counter stays at the limit because it cannot
  // advance.
  EXPECT_EQ(last.num, kMax);
  EXPECT_EQ(EquipmentUnit::NextNum(), kMax);

  last.level = kMax;
  last.exp = kMin;
  // Both halves of a level-up are at their limits: the level cannot rise, and taking 100 from the
  // experience would wrap to a large positive value.
  last.LevelUp();
  EXPECT_EQ(last.level, kMax);
  EXPECT_EQ(last.exp, kMin);

  const EquipmentData& shop = *hub().WeaponWithNum(kSword);
  const EquipmentData& treasure = *hub().WeaponWithNum(kTreasureSword);
  hub().heroEqLev = 1;
  // Subtracting −10 from the largest int overflows, as does adding a step to it when the divisor
  // is 1. The results must still come out at the caps of 9 and 3.
  hub().eqLev2 = -10;  // configuration values are outside input too
  EXPECT_EQ(EquipmentUnit::InitLevelWithUnitLevel(treasure, kMax, true), 9);
  EXPECT_EQ(EquipmentUnit::InitLevelWithUnitLevel(shop, kMax, true), 3);
}
