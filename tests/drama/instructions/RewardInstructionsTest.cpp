// Heroes joining and leaving the party, items received in a story and in a battle, and heroes
// equipped by a script, on the demo tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "drama/script/InstructType.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UITools.h"
#include "tests/drama/FakeBattleMap.h"
#include "tests/drama/instructions/InstructionFixture.h"

namespace {

// Record builders and roster shortcuts shared by the story tests and, through `BattleRewards`, by
// the battle ones. They depend on no map, so both kinds of test can use them.
class RewardInstructions : public InstructionFixture {
 protected:
  // The pointer leads to the roster's own record, so what a test sets through it is what the
  // instruction reads, and the instruction's changes show up through it.
  static std::shared_ptr<InfoComponent> Hero(int num) { return Data().UnitInfoWithNum(num); }
  // Sets the two fields directly instead of running a join, so the hero's items and HP stay as the
  // new game made them.
  static void MakePlayer(int num, int level) {
    auto info = Hero(num);
    info->isPlayer = true;
    info->level = level;
  }
  // `isExit` turns the same record into a departure; `levelUp` is the raise added to the mean
  // level of the party on joining.
  static DramasData AddHero(int hero, bool isExit, int levelUp) {
    DramasData record = InstructionRecord(kInstructTypeAddHero);
    record.unitID = hero;
    record.isExit = isExit;
    record.levelUp = levelUp;
    return record;
  }
  // `type` picks the table: 0 consumables, 1 weapons, 2 armour, 3 assist items. `unitID` selects
  // the unit over which a battle shows the icon.
  static DramasData GetItem(int type, int item, int unitID = 0) {
    DramasData record = InstructionRecord(kInstructTypeGetItem);
    record.itemType = type;
    record.itemID = item;
    record.unitID = unitID;
    return record;
  }
  // Runs every step the record built, in order.
  std::vector<ActionUnionPtr> BuildAndRun(const DramasData& record) {
    // Starts the steps back to back without running a frame or waiting for `isDone`, so a message
    // that stays open does not hold up the steps behind it. `BuildAndStart` would run the first
    // step only.
    auto steps = Build(record);
    for (auto& step : steps) Start(step);
    return steps;
  }
};

TEST_F(RewardInstructions, AJoiningHeroTakesTheMeanLevelOfTheFifteenBestPlayersPlusTheRaise) {
  struct Case {
    std::vector<int> playerLevels;
    int levelUp;
    int level;
  };
  std::vector<int> sixteen(15, 40);
  sixteen.push_back(1);  // the weakest of sixteen does not count
  // Levels 10, 20 and 30 average 20, and the raise of 2 gives 22. An empty party counts as mean 0,
  // and a result below 1 becomes 1, as with 3 - 9 = -6. In the row of sixteen the fifteen best
  // average 40; counting the level 1 hero too would pull the mean down to about 37.
  const Case cases[] = {
      {{10, 20, 30}, 2, 22}, {{}, 0, 1}, {{}, 5, 5}, {{}, -3, 1}, {sixteen, 0, 40}, {{3}, -9, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    // The players are heroes 1 to 16 at most, which keeps them clear of hero 20, the one who
    // joins.
    for (size_t i = 0; i < c.playerLevels.size(); ++i) MakePlayer(static_cast<int>(i) + 1, c.playerLevels[i]);
    BuildAndRun(AddHero(20, false, c.levelUp));
    EXPECT_TRUE(Hero(20)->isPlayer);
    EXPECT_EQ(Hero(20)->level, c.level) << testing::PrintToString(c.playerLevels) << " +" << c.levelUp;
  }
}

// With no players the mean is 0, so the raise passed in becomes the hero's level. The troop level
// steps up at 25 and at 50 and is still 3 at level 99.
TEST_F(RewardInstructions, AJoiningHeroTakesTheTroopLevelOfHisLevel) {
  for (auto [level, troop] : {std::pair{24, 1}, std::pair{25, 2}, std::pair{50, 3}, std::pair{99, 3}}) {
    SetUp();
    BuildAndRun(AddHero(1, false, level));
    ASSERT_NE(Hero(1)->team, nullptr);
    EXPECT_EQ(Hero(1)->team->level, troop) << level;
    // The maximum depends on the state after joining, so current HP has to be filled once the
    // level is settled.
    EXPECT_EQ(Hero(1)->currentHP(), Hero(1)->maxHP);
  }
}

TEST_F(RewardInstructions, AJoiningHeroKeepsATreasureAndTradesAShopItemForHisDefault) {
  auto hero = Hero(2);
  hero->weapon = std::make_shared<EquipmentUnit>(Data().WeaponWithNum(2));  // a shop weapon
  hero->armor = std::make_shared<EquipmentUnit>(Data().ArmorWithNum(6));    // a treasure
  // The pointer is kept so that the check below proves it is the same piece, not a fresh one with
  // the same number.
  auto treasure = hero->armor;
  BuildAndRun(AddHero(2, false, 0));
  ASSERT_NE(hero->weapon, nullptr);
  EXPECT_NE(hero->weapon->equipment->num, 2) << "the default weapon replaced the shop one";
  EXPECT_EQ(hero->armor, treasure);
  // The kept treasure's number must also stand in the data hub's list of armour treasures.
  EXPECT_NE(std::find(Data().armorGemIds.begin(), Data().armorGemIds.end(), 6), Data().armorGemIds.end());
}

// Joining twice must not act as a fresh join: the raise of 5 is ignored, and the weapon stays the
// same object at level 3. Both steps are built all the same, so the player sees the message.
TEST_F(RewardInstructions, AHeroAlreadyInThePartyKeepsHisLevelAndItemsButTheMessageShows) {
  MakePlayer(4, 30);
  auto hero = Hero(4);
  hero->weapon->level = 3;
  auto weapon = hero->weapon;
  auto steps = BuildAndRun(AddHero(4, false, 5));
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(hero->level, 30);
  EXPECT_EQ(hero->weapon, weapon);
  EXPECT_EQ(hero->weapon->level, 3);
  ASSERT_EQ(PanelOpenings().size(), 1u);
  EXPECT_EQ(PanelOpenings()[0].panel, "HeroLvUpMessageUI");
}

// Two steps come out of one record. The first carries the message text as its label and counts as
// done from the start; the second opens the panel and stays unfinished until that panel is dealt
// with. The panel's arguments are the text, a number and the display time, in that order.
TEST_F(RewardInstructions, TheMessageNamesTheHeroInGreenOnJoiningAndRedOnLeaving) {
  std::string name = UITools::GetText(Hero(3)->hero.name);
  auto joining = Build(AddHero(3, false, 0));
  ASSERT_EQ(joining.size(), 2u);
  EXPECT_EQ(joining[0]->dspt, UITools::SetGreen(name) + UITools::GetText(167) + UITools::GetText(168));
  EXPECT_TRUE(joining[0]->isDone);
  EXPECT_EQ(joining[1]->dspt, "Message Display " + joining[0]->dspt + "kMessageBoxTypeHeroLvUp");
  EXPECT_FALSE(joining[1]->isDone);
  Start(joining[1]);
  ASSERT_EQ(PanelOpenings().size(), 1u);
  EXPECT_EQ(PanelOpenings()[0].args[1].Get<int>(), 1);
  EXPECT_FLOAT_EQ(PanelOpenings()[0].args[2].Get<float>(), 99999) << "it stays until tapped";

  auto leaving = Build(AddHero(3, true, 0));
  EXPECT_EQ(leaving[0]->dspt, UITools::SetRed(name) + UITools::GetText(166) + UITools::GetText(168));
}

TEST_F(RewardInstructions, ALeavingHeroLeavesHisThreeItemsInTheBag) {
  MakePlayer(0, 10);
  auto hero = Hero(0);
  // Without this check an empty slot would let the null checks below pass though nothing had been
  // taken off.
  ASSERT_TRUE(hero->weapon && hero->armor && hero->assist);
  // The pointers are taken before the hero leaves, since his slots are null afterwards. The bag
  // has to receive these very objects, each at the end of its list.
  auto weapon = hero->weapon, armor = hero->armor, assist = hero->assist;
  Bag& bag = Purse();
  BuildAndRun(AddHero(0, true, 0));
  EXPECT_FALSE(hero->isPlayer);
  EXPECT_EQ(hero->weapon, nullptr);
  EXPECT_EQ(hero->armor, nullptr);
  EXPECT_EQ(hero->assist, nullptr);
  EXPECT_EQ(bag.weaponUnits.back(), weapon);
  EXPECT_EQ(bag.armorUnits.back(), armor);
  EXPECT_EQ(bag.assistUnits.back(), assist);
}

TEST_F(RewardInstructions, AnUnknownHeroBuildsNothing) {
  engine::LogCapture log;
  // `Build` returns only the steps this record added, so an empty result means that the
  // controller's queue did not grow.
  EXPECT_TRUE(Build(AddHero(600, false, 0)).empty());
  EXPECT_TRUE(log.Contains("600"));
}

TEST_F(RewardInstructions, AStoryItemIsGrantedBeforeItsMessageAtTheLeadersLevel) {
  struct Case {
    int type, item, leaderLevel, level;
  };
  // Shop weapons come at level 1 for a leader of level 4 and at 2 for levels 25 and 45. The
  // treasure armour follows another scale and comes at 6 for a leader of level 27.
  const Case cases[] = {
      {1, 1, 4, 1},  {1, 1, 25, 2}, {1, 1, 45, 2},  // a shop weapon: level from hero 0's level
      {2, 6, 27, 6},                                // a treasure armour
      {3, 5, 40, 1},                                // an assist item always starts at 1
  };
  for (const Case& c : cases) {
    SetUp();
    Hero(0)->level = c.leaderLevel;
    Bag& bag = Purse();
    auto steps = Build(GetItem(c.type, c.item));
    ASSERT_EQ(steps.size(), 2u);
    // The row is looked up in the table that matches the type, and the bag's piece is compared
    // with it by address: the piece must point at the data hub's own row.
    const EquipmentData* row = c.type == 1 ? Data().WeaponWithNum(c.item)
                                           : (c.type == 2 ? Data().ArmorWithNum(c.item) : Data().AssistWithNum(c.item));
    std::string text = UITools::GetText(106, {UITools::GetText(row->name)});
    EXPECT_EQ(steps[0]->dspt, text);
    // The steps are started one at a time to show the order: after the first the item is in the
    // bag and no panel has opened, and the second only opens the message.
    Start(steps[0]);
    auto& list = c.type == 1 ? bag.weaponUnits : (c.type == 2 ? bag.armorUnits : bag.assistUnits);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back()->equipment, row);
    EXPECT_EQ(list.back()->level, c.level) << c.type << " " << c.item << " at " << c.leaderLevel;
    EXPECT_TRUE(PanelOpenings().empty()) << "the message comes after the grant";
    Start(steps[1]);
    ASSERT_EQ(PanelOpenings().size(), 1u);
    EXPECT_EQ(PanelOpenings()[0].args[0].Get<std::string>(), text);
  }
}

TEST_F(RewardInstructions, AConsumableGoesOntoItsStack) {
  const EquipmentData* herb = Data().SundryWithNum(2);
  // Counted beforehand because a new game's bag may already hold some; the test asks for a rise of
  // one, not for a total.
  int before = Purse().SundryNum(herb);
  BuildAndRun(GetItem(0, 2));
  EXPECT_EQ(Purse().SundryNum(herb), before + 1);
}

TEST_F(RewardInstructions, WithoutALeaderRecordAnItemStartsAtLevelOne) {
  Hero(0)->level = 30;
  auto& roster = Data().unitInfos;
  // Hero 0 is removed from the roster altogether. Leader levels 25 and 45 both give a shop weapon
  // level 2, so the level 1 expected here comes from the missing record and not from a low leader.
  roster.erase(std::remove_if(roster.begin(), roster.end(), [](auto& info) { return info->hero.num == 0; }),
               roster.end());
  BuildAndRun(GetItem(1, 1));
  EXPECT_EQ(Purse().weaponUnits.back()->level, 1);
}

TEST_F(RewardInstructions, AnUnknownItemBuildsNoStep) {
  // An absent number in a valid table, a type with no table and a negative number must all be
  // refused in the same way.
  for (auto [type, item] : {std::pair{1, 999}, std::pair{7, 1}, std::pair{0, -4}}) {
    engine::LogCapture log;
    FakeBattleMap map;
    EXPECT_TRUE(Build(GetItem(type, item)).empty()) << type << " " << item;
    EXPECT_TRUE(log.Contains("Item can't be nil when Get Item"));
    // The map takes effect only from here, so the first build ran without one and the second runs
    // with it.
    ScopedFakeBattleMap scoped(map);
    EXPECT_TRUE(Build(GetItem(type, item)).empty());
    EXPECT_TRUE(map.getItems.empty()) << "nothing is listed either";
  }
}

// Places a fake battle map under the reward helpers, with heroes 0 and 1 on the player's side and
// hero 8 as an enemy. Tests reach the map through `map` and may call `SetUp` again for each case.
class BattleRewards : public RewardInstructions {
 protected:
  void SetUp() override {
    RewardInstructions::SetUp();
    scoped.reset();  // a second SetUp in a table of cases replaces the map
    // The assignment destroys the former map, so the scope that refers to it has to be gone by
    // now.
    map = std::make_unique<FakeBattleMap>();
    scoped = std::make_unique<ScopedFakeBattleMap>(*map);
    for (auto [hero, owner] : {std::pair{0, OwnerPlayer}, std::pair{1, OwnerPlayer}, std::pair{8, OwnerEnemy}}) {
      MapUnitId id = map->AddUnit(hero, owner, hero, 2);
      // Every unit gets an animator object of its own, so a step's target shows which unit was
      // picked.
      map->Find(id)->animator = engine::CreateGameObject("animator" + std::to_string(hero));
    }
    // The base `SetUp` creates a new `dmc` of the story type each time, so the battle type has to
    // be set after it.
    dmc->dramaType = kDramaTypeS;
  }
  void TearDown() override {
    // The scope goes first, then the map it refers to, and the game is reset last.
    scoped.reset();
    map.reset();
    RewardInstructions::TearDown();
  }
  std::unique_ptr<FakeBattleMap> map;
  std::unique_ptr<ScopedFakeBattleMap> scoped;
};

// A battle builds one step and no message. Building already lists the reward on the map with level
// 0; starting the step grants the item and writes the same level to both places, here 2 for a
// leader of level 25.
TEST_F(BattleRewards, ABattleListsTheRewardAtLoadAndFillsItsLevelWhenGranted) {
  Hero(0)->level = 25;
  auto steps = Build(GetItem(1, 1, 1));
  ASSERT_EQ(steps.size(), 1u);
  ASSERT_EQ(map->getItems.size(), 1u);
  EXPECT_EQ(map->getItems[0].num, 1);
  EXPECT_EQ(map->getItems[0].itemType, 1);
  EXPECT_EQ(map->getItems[0].level, 0);
  Start(steps[0]);
  EXPECT_EQ(map->getItems[0].level, 2);
  EXPECT_EQ(Purse().weaponUnits.back()->level, 2);
}

TEST_F(BattleRewards, TheIconRisesOverTheUnitTheSelectorNames) {
  // `acting` becomes the map's attacking unit and `chosen` the action queue's target. `over` is
  // the unit expected to carry the icon.
  struct Case {
    int unitID;
    MapUnitId acting, chosen;
    MapUnitId over;  // 0: no animation
  };
  const MapUnitId hero0 = MapUnitOfHero(0), hero1 = MapUnitOfHero(1), hero8 = MapUnitOfHero(8);
  // In no row does the icon rise over hero 8, whether he is named directly or is the acting unit.
  // Selector 8 with hero 1 chosen falls to hero 1; with an enemy acting, the friend selector falls
  // back to the first friend, hero 0.
  const Case cases[] = {
      {1, 0, 0, hero1},
      {kTestUnitIDTypeFriendSelf, hero1, 0, hero1},  // the acting unit, though hero 0 comes first
      {kTestUnitIDTypeFriendSelf, hero8, 0, hero0},  // an acting enemy is not among the selection
      {kTestUnitIDTypeFriendSelf, 0, 0, hero0},
      {8, 0, hero1, hero1},  // an enemy: the action queue's chosen target
      {kTestUnitIDTypeEnemy, 0, 0, 0},
      {kTestUnitIDTypeNone, 0, 0, 0},
      {kTestUnitIDTypeUnitATK, hero8, 0, 0},  // the acting enemy again gives way to the chosen, none
      {300, 0, 0, 0},                         // no such unit on the map
  };
  for (const Case& c : cases) {
    SetUp();
    // Both have to be set before the build, because the step's target is already fixed when
    // `Build` returns.
    map->unitATK = c.acting;
    map->chosen = c.chosen;
    DramasData record = GetItem(1, 1, c.unitID);
    record.itemID = 4;
    auto steps = Build(record);
    ASSERT_EQ(steps.size(), 1u);
    const std::string label = std::to_string(c.unitID);
    // With no unit to show the icon over, the step targets the controller itself and sends the map
    // no command.
    if (!c.over) {
      EXPECT_EQ(steps[0]->dspt, "Get Item without anim") << label;
      EXPECT_EQ(steps[0]->target.Get(), dmc) << label;
      Start(steps[0]);
      EXPECT_EQ(map->Count("AnimOfGetItemWithIcon 0 0"), 0);
      EXPECT_TRUE(map->commands.empty()) << label;
      continue;
    }
    EXPECT_EQ(steps[0]->dspt, "Get Item with anim") << label;
    EXPECT_EQ(steps[0]->target.Get(), map->UnitAnimator(c.over)) << label;
    EXPECT_FALSE(steps[0]->isDone);
    Start(steps[0]);
    // The command carries the unit's id and the icon number from the weapon's table row.
    EXPECT_EQ(map->commands, std::vector<std::string>{"AnimOfGetItemWithIcon " + std::to_string(c.over) + " " +
                                                      std::to_string(Data().WeaponWithNum(4)->numIcon)})
        << label;
    EXPECT_TRUE(steps[0]->isDone) << "the animation's end finished the step";
    EXPECT_EQ(Purse().weaponUnits.back()->equipment->num, 4);
  }
}

DramasData Equip(std::vector<DataDicData> entries) {
  DramasData record = InstructionRecord(kInstructTypeSetEquipment);
  record.dataDics = std::move(entries);
  return record;
}

// An id of -2 asks for the hero's default item, and a level of 0 leaves the level to be worked out
// from the hero. Assist items take no level. The hero is given as text, so it may fail to be a
// number.
DataDicData Entry(const std::string& hero, int weaponID, int weaponLv, int armorID, int armorLv, int assistID) {
  DataDicData entry;
  entry.unit = hero;
  entry.weaponID = weaponID;
  entry.weaponLv = weaponLv;
  entry.armorID = armorID;
  entry.armorLv = armorLv;
  entry.assistID = assistID;
  return entry;
}

// The empty weapon slot is filled with default weapon 3 at the given level 3. Armour number 0 is a
// real piece and not an empty slot, hence the null check before the number.
TEST_F(RewardInstructions, ADefaultItemTakesTheGivenLevel) {
  auto hero = Hero(1);
  hero->weapon = nullptr;
  auto steps = BuildAndRun(Equip({Entry("1", -2, 3, -2, 0, -2)}));
  EXPECT_EQ(steps[0]->dspt, "AddSetEquipmentWithDic ");
  ASSERT_NE(hero->weapon, nullptr);
  EXPECT_EQ(hero->weapon->equipment->num, 3) << "hero 1's default weapon";
  EXPECT_EQ(hero->weapon->level, 3);
  ASSERT_NE(hero->armor, nullptr);
  EXPECT_EQ(hero->armor->equipment->num, 0);
}

// At level 4 an ordinary hero's new piece starts at 1, and a general's gets one more, 2. The
// assist item stays at 1 for both.
TEST_F(RewardInstructions, ANewItemWithoutALevelTakesTheHerosWithTheGeneralsExtraLevel) {
  for (auto [hero, level] : {std::pair{1, 2}, std::pair{21, 1}}) {  // hero 1 is a general, 21 is not
    SetUp();
    auto info = Hero(hero);
    info->level = 4;
    BuildAndRun(Equip({Entry(std::to_string(hero), 1, 0, 1, 0, 5)}));
    EXPECT_EQ(info->weapon->equipment->num, 1);
    EXPECT_EQ(info->weapon->level, level) << hero;
    EXPECT_EQ(info->armor->level, level) << hero;
    ASSERT_NE(info->assist, nullptr);
    EXPECT_EQ(info->assist->equipment->num, 5);
    EXPECT_EQ(info->assist->level, 1);
  }
}

TEST_F(RewardInstructions, EquippedHeroesEndAtFullHpAndMp) {
  auto hero = Hero(2);
  hero->SetCurrentHP(1);
  hero->currentMP = 0;
  BuildAndRun(Equip({Entry("2", 2, 2, 3, 1, 5)}));
  EXPECT_EQ(hero->currentHP(), hero->maxHP);
  EXPECT_EQ(hero->currentMP, hero->maxMP);
  // If the maximum were 1, the HP check above would pass without any refill, so this rules that
  // out.
  EXPECT_GT(hero->maxHP, 1);
}

TEST_F(RewardInstructions, AnUnknownHeroOrItemLeavesItsEntryOrSlotAndIsLogged) {
  auto hero = Hero(2);
  auto armor = hero->armor;
  engine::LogCapture log;
  // An unknown number and a text that is no number each drop their whole entry, while an unknown
  // item drops only its slot. The good entry stands last to show that the bad ones do not end the
  // loop.
  BuildAndRun(Equip({Entry("999", 1, 1, 1, 1, 5), Entry("x2", 1, 1, 1, 1, 5), Entry("2", 1, 1, 999, 1, 5)}));
  EXPECT_TRUE(log.Contains("999"));
  EXPECT_TRUE(log.Contains("x2"));
  EXPECT_EQ(hero->armor, armor) << "no armour 999: the slot keeps its piece";
  EXPECT_EQ(hero->weapon->equipment->num, 1) << "the later entry still ran";
}

}  // namespace
