// The victory conditions and the victory with its rewards on a recording battle map, with stand-in
// conditions and rewards pop-ups: what is paid, granted and shown, when the pop-ups open and when
// the steps end.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "drama/DramaPanelInterfaces.h"
#include "drama/rules/RewardRules.h"
#include "drama/script/InstructType.h"
#include "foundation/data/InfoComponent.h"
#include "tests/drama/FakeBattleMap.h"
#include "tests/drama/instructions/InstructionFixture.h"

namespace {

struct ShownOutcome {
  std::string winMsg, loseMsg;
  int money = -1;
  std::vector<WinRewardData> items;
};
// One static object shared by the panels, which the UI manager creates, and by the test bodies. It
// outlives each test, so SetUp has to empty it or the last test's values would still be there.
ShownOutcome& Shown() {
  static ShownOutcome shown;
  return shown;
}

class StandInConditions : public StandInPanel, public BattleConditionsPanel {
 public:
  void DisplayWithWinMsg(const std::string& winmsg, const std::string& losemsg) override {
    Shown().winMsg = winmsg;
    Shown().loseMsg = losemsg;
  }
};
class StandInRewards : public StandInPanel, public BattleRewardsPanel {
 public:
  void SetMoney(int money) override { Shown().money = money; }
  void SetItemWithPlace(const std::vector<WinRewardData>& datas) override { Shown().items = datas; }
};

// Writes each item as "(number type level)" in list order, so a single string comparison checks
// content, order and count together. A weapon 2 of level 3 gives "(2 1 3)", and a consumable 3
// gives "(3 0 0)".
std::string Describe(const std::vector<WinRewardData>& items) {
  std::string text;
  for (const WinRewardData& item : items)
    text +=
        "(" + std::to_string(item.num) + " " + std::to_string(item.itemType) + " " + std::to_string(item.level) + ")";
  return text;
}

class BattleOutcome : public InstructionFixture {
 protected:
  void SetUp() override {
    InstructionFixture::SetUp();
    Shown() = {};
    UIManager::RegisterUIClass<StandInConditions>("WinMessageUI");
    UIManager::RegisterUIClass<StandInRewards>("WinRewardUI");
    for (const char* path : {kWinMessageUIPath, kWinRewardUIPath}) assets->Add(path, PanelTemplate(path));
    scoped.reset();  // a second SetUp in a table of cases replaces the map
    // The scope object was built from a reference to the old map, and this assignment destroys
    // that map, so the scope has to be gone before this line runs.
    map = std::make_unique<FakeBattleMap>();
    scoped = std::make_unique<ScopedFakeBattleMap>(*map);
    dmc->dramaType = kDramaTypeS;
  }
  void TearDown() override {
    // Same order as in SetUp: the scope goes before the map it refers to, and the base fixture is
    // torn down last.
    scoped.reset();
    map.reset();
    InstructionFixture::TearDown();
  }

  static DramasData Conditions(int winMsg, int loseMsg) {
    DramasData record = Record(kInstructTypeBattleDisplayCondition);
    record.winMsg = winMsg;
    record.loseMsg = loseMsg;
    return record;
  }
  static DramasData Win(int money, std::vector<ItemDicData> items = {}) {
    DramasData record = Record(kInstructTypeBattleDisplayWin);
    record.money = money;
    record.itemDics = std::move(items);
    return record;
  }
  static ItemDicData Reward(const std::string& type, int num) {
    ItemDicData entry;
    // The name joins type and number, such as "Weapon999", which is the text the missing-reward
    // test looks for in the log.
    entry.name = type + std::to_string(num);
    entry.type = type;
    entry.num = num;
    return entry;
  }
  // The sortie: roster heroes 0, 1, ... at these levels.
  static void Sortie(const std::vector<int>& levels) {
    // Clearing comes first so that an empty list of levels really leaves an empty sortie, the case
    // with reference level 0.
    Data().battlePlayerUnits.clear();
    for (size_t i = 0; i < levels.size(); ++i) {
      auto info = Data().UnitInfoWithNum(static_cast<int>(i));
      info->level = levels[i];
      Data().battlePlayerUnits.push_back(info);
    }
  }
  // Adds up the pieces over all stacks of this number, while SundryStacks counts the stacks
  // themselves. Only the two together show that two pieces went onto one stack: the sum grows by 2
  // and the stack count is 1.
  static int SundryCount(int num) {
    int count = 0;
    for (const auto& stack : Purse().sundriesUnits)
      if (stack->sundry->num == num) count += stack->sum;
    return count;
  }
  static int SundryStacks(int num) {
    return static_cast<int>(std::count_if(Purse().sundriesUnits.begin(), Purse().sundriesUnits.end(),
                                          [num](const auto& stack) { return stack->sundry->num == num; }));
  }

  std::unique_ptr<FakeBattleMap> map;
  std::unique_ptr<ScopedFakeBattleMap> scoped;
};

TEST(RewardReferenceLevel, IsTheSortiesMeanLevelTruncated) {
  struct Case {
    std::vector<int> levels;
    int reference;
  };
  // The mean is cut, not rounded: 10, 11, 13 add up to 34, and 34 / 3 gives 11; 99 and 98 give
  // 98.5 and so 98; 1, 2, 2 give 1.67 and so 1. An empty sortie has no mean and must give 0
  // instead of dividing by zero.
  const Case cases[] = {{{10, 11, 13}, 11}, {{9, 10}, 9}, {{}, 0}, {{7}, 7}, {{99, 98}, 98}, {{1, 2, 2}, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(RewardReferenceLevel(c.levels), c.reference) << testing::PrintToString(c.levels);
}

TEST_F(BattleOutcome, TheConditionsOpenWhenTheStepStartsAndTheStepEndsWhenTheyClose) {
  auto steps = Build(Conditions(1, 2));
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_FALSE(steps[0]->isDone);
  EXPECT_EQ(Panel(kWinMessageUIPath), nullptr) << "a record built ahead shows nothing yet";
  EXPECT_EQ(map->winMessage, "");
  Start(steps[0]);
  ASSERT_NE(Panel(kWinMessageUIPath), nullptr);
  EXPECT_EQ(Shown().winMsg, "1");  // ids without a text show their digits
  EXPECT_EQ(Shown().loseMsg, "2");
  EXPECT_EQ(map->winMessage, "1");
  EXPECT_EQ(map->loseMessage, "2");
  RunFrames(30);
  EXPECT_FALSE(steps[0]->isDone) << "only the player's close ends it";
  ClosePanel(kWinMessageUIPath);
  EXPECT_TRUE(steps[0]->isDone);
}

TEST_F(BattleOutcome, ASecondConditionsStepEmptiesTheTargetsMarkedAfterTheFirst) {
  // Marks set before the very first conditions step are emptied too, so the step clears whatever
  // it finds and does not depend on an earlier one having run.
  map->taskTargetCoords = {{1, 1}};
  map->taskTargetUnits = {4};
  Start(Build(Conditions(1, 2))[0]);
  EXPECT_TRUE(map->taskTargetCoords.empty());
  ClosePanel(kWinMessageUIPath);
  map->taskTargetCoords = {{3, 4}, {5, 6}};
  map->taskTargetUnits = {7};
  auto second = Build(Conditions(3, 4))[0];
  Start(second);
  EXPECT_TRUE(map->taskTargetCoords.empty());
  EXPECT_TRUE(map->taskTargetUnits.empty());
  EXPECT_EQ(map->winMessage, "3");
  EXPECT_EQ(Shown().winMsg, "3");
  ClosePanel(kWinMessageUIPath);
  EXPECT_TRUE(second->isDone);
}

TEST_F(BattleOutcome, AVictoryWithNoMoneyAndNoItemsPaysTheBonusAndShowsThePickedUpItemsOnly) {
  // Each entry is number, type, level. The map's list is expected to reach the pop-up unchanged
  // and in this order, even though the record itself brings no items.
  map->getItems = {{4, 1, 2}, {3, 0, 0}};
  int before = Purse().money;
  auto steps = Build(Win(0));
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(Purse().money, before) << "nothing is paid before the step starts";
  EXPECT_EQ(Panel(kWinRewardUIPath), nullptr);
  Start(steps[0]);
  // The record's own sum is 0, so the whole 1000 is the bonus that comes with a victory.
  EXPECT_EQ(Purse().money, before + 1000);
  EXPECT_EQ(Shown().money, 1000);
  EXPECT_EQ(Describe(Shown().items), "(4 1 2)(3 0 0)");
  EXPECT_TRUE(map->isGameWin);
  RunFrames(30);
  EXPECT_FALSE(steps[0]->isDone);
  ClosePanel(kWinRewardUIPath);
  EXPECT_TRUE(steps[0]->isDone);
}

TEST_F(BattleOutcome, RewardsAreMadeAtTheSortiesReferenceLevelAndListedAfterThePickedUpItems) {
  struct Case {
    std::vector<int> sortie;
    int weaponLevel;  // shop weapon 2
    int armorLevel;   // treasure armour 6
  };
  // 9.5 truncates to 9; rounding it would give the shop weapon and the treasure level 3.
  const Case cases[] = {{{9, 10}, 2, 2}, {{10, 11, 13}, 3, 3}, {{30, 30, 31}, 3, 7}, {{}, 1, 1}};
  for (const Case& c : cases) {
    // Each case starts from a new map and emptied pop-up values; otherwise the picked-up items and
    // the shown list of the case before would mix into this one.
    SetUp();
    Sortie(c.sortie);
    map->getItems = {{0, 1, 1}};
    // Counts and money are compared with what the purse held before the step, so the checks don't
    // depend on what a new game puts there.
    size_t weapons = Purse().weaponUnits.size();
    int money = Purse().money;
    Start(Build(Win(250, {Reward("Weapon", 2), Reward("Armor", 6), Reward("Assist", 5)}))[0]);
    // The picked-up item comes first, then the rewards in the record's order. The middle figure is
    // the kind: 1 for the weapon, 2 for the armour, 3 for the assist item, whose level stays 1
    // whatever the sortie.
    std::string expected =
        "(0 1 1)(2 1 " + std::to_string(c.weaponLevel) + ")(6 2 " + std::to_string(c.armorLevel) + ")(5 3 1)";
    EXPECT_EQ(Describe(Shown().items), expected) << testing::PrintToString(c.sortie);
    EXPECT_EQ(Purse().money, money + 1250);
    EXPECT_EQ(Shown().money, 1250);
    ASSERT_EQ(Purse().weaponUnits.size(), weapons + 1);
    EXPECT_EQ(Purse().weaponUnits.back()->equipment->num, 2);
    EXPECT_EQ(Purse().weaponUnits.back()->level, c.weaponLevel);
    EXPECT_EQ(Purse().armorUnits.back()->equipment->num, 6);
    EXPECT_EQ(Purse().armorUnits.back()->level, c.armorLevel);
    EXPECT_EQ(Purse().assistUnits.back()->equipment->num, 5);
    EXPECT_EQ(Purse().assistUnits.back()->level, 1);
  }
}

TEST_F(BattleOutcome, TwoConsumablesOfOneNumberStackAndShowTwice) {
  int count = SundryCount(3);
  Start(Build(Win(0, {Reward("Sundry", 3), Reward("Sundry", 3)}))[0]);
  EXPECT_EQ(SundryCount(3), count + 2);
  EXPECT_EQ(SundryStacks(3), 1);
  // The pop-up lists each reward by itself, even though the purse merged both into one stack.
  EXPECT_EQ(Describe(Shown().items), "(3 0 0)(3 0 0)");
}

TEST_F(BattleOutcome, ARewardMissingFromItsTableIsSkippedAndLoggedAnotherKindSilently) {
  engine::LogCapture log;
  size_t weapons = Purse().weaponUnits.size();
  auto step = Build(Win(0, {Reward("Weapon", 999), Reward("Horse", 1), Reward("Sundry", 1)}))[0];
  // Dropping what was logged while building means the check below only sees messages written when
  // the step runs, which is when the rewards are granted.
  log.Clear();
  Start(step);
  // The consumable stands last in the record, so seeing it shows that a skipped reward does not
  // stop the ones after it.
  EXPECT_EQ(Describe(Shown().items), "(1 0 0)");
  EXPECT_EQ(Purse().weaponUnits.size(), weapons);
  EXPECT_TRUE(log.Contains("Weapon999")) << log.All();
  EXPECT_FALSE(log.Contains("Horse")) << log.All();
  EXPECT_TRUE(map->isGameWin);
  ClosePanel(kWinRewardUIPath);
  EXPECT_TRUE(step->isDone);
}

TEST_F(BattleOutcome, TheVictoryMoneyStopsAtTheLargestSum) {
  Purse().money = 0;
  // Adding the 1000 bonus to the largest int would overflow, so the total has to stop at that
  // limit. The purse starts at 0, which makes its final sum exactly the limit as well.
  Start(Build(Win(std::numeric_limits<int>::max()))[0]);
  EXPECT_EQ(Shown().money, std::numeric_limits<int>::max());
  EXPECT_EQ(Purse().money, std::numeric_limits<int>::max());
}

TEST_F(BattleOutcome, OutsideABattleTheConditionsAndTheVictoryBuildNoStep) {
  scoped.reset();
  for (const DramasData& record : {Conditions(1, 2), Win(100, {Reward("Weapon", 1)})}) {
    // A new capture for each record, so the victory can't pass on the message the conditions
    // logged.
    engine::LogCapture log;
    int money = Purse().money;
    EXPECT_TRUE(Build(record).empty()) << record.instructType;
    EXPECT_TRUE(log.Contains("needs a battle map")) << log.All();
    EXPECT_EQ(Purse().money, money);
  }
}

}  // namespace
