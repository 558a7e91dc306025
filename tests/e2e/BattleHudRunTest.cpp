// The battle HUD of the first demo battle, played headless as a player would: the turn banner, the
// command bar, a selected hero's panel, the action menu with its item and strategy lists, both
// end-turn questions, and the friend and enemy banners that follow the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/RunHelpers.h"
#include "tests/fixtures/DemoContent.h"
#include "tests/fixtures/PanelErrors.h"

using namespace e2e;

namespace {

// A fresh data folder holds no language choice: the program speaks the traditional table.
std::string Text(int number, const std::vector<std::string>& args = {}) {
  return Filled(GameText(number, "zhtw"), args);
}

// The strategies a hero knows at level 1, by number: his team's list up to that level.
std::vector<std::string> StrategiesAtLevelOne(int hero) {
  engine::Json team = DataRow("TeamData", DataRow("HeroData", hero)["numTeam"].get<int>());
  std::vector<int> known;
  for (const engine::Json& pair : team["learnMagicLevel"])
    if (pair[1].get<int>() <= 1) known.push_back(pair[0].get<int>());
  std::sort(known.begin(), known.end());
  std::vector<std::string> names;
  for (int magic : known) names.push_back(Text(DataRow("MagicData", magic)["name"].get<int>()));
  return names;
}

const std::string kMenus = kBattleHud + "allRoot_obj/";
const std::string kBar = kMenus + "root_obj/";
const std::string kActions = kMenus + "actionMenu_obj/back/";
const std::string kHead = kBattleHud + "gameHudPosUp_obj/GameHudItemUI/";
const std::string kBanner = kBattleHud + "showTurnBtn_btn/showTurn_txt";
const std::string kAsk = "Canvas/DisplayArea/Pop/AskBoxUI/";

// Map 1 on the 1280 × 800 screen as BattleRunTest places it: 8/7 screen pixels to a map pixel,
// row 10 at y 236 (from the bottom), the camera at x 400.
std::string At(int column, int row) {
  int x = static_cast<int>((column * 48 + 24 - 400) * 8.0 / 7.0 + 640 + 0.5);
  int y = static_cast<int>(236 + (10 - row) * 48 * 8.0 / 7.0 + 0.5);
  return std::to_string(x) + " " + std::to_string(y);
}

// Timed script lines, written in order.
class Script {
 public:
  Script& Add(double time, const std::string& command) {
    std::ostringstream line;
    line << time << " " << command << "\n";
    text_ += line.str();
    return *this;
  }
  // The pointer rests on the tile before the click (a press after a jump reads as a drag).
  Script& Click(double time, int column, int row) {
    return Add(time, "move " + At(column, row)).Add(time + 0.5, "click " + At(column, row));
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The turn of the first battle: the opening tapped through, the banner tapped away; hero 0 (3,10)
// walks to (5,10), opens and closes the item list and stays; the end of the turn is asked and
// refused; hero 1 (2,9) and hero 2 (1,10) stay where they stand, hero 2 after opening and closing
// his strategy list; the question once all have acted is answered yes.
std::string PlayerTurnScript() {
  Script script;
  for (double t = 0.5; t <= 7.5; t += 0.25) script.Add(t, "click 4 796");
  script.Add(7.8, "dump").Add(8.2, "tap " + kBattleHud + "showTurnBtn_btn").Add(9, "dump");
  script.Click(13.5, 3, 10).Add(14.5, "dump");
  script.Click(14.6, 5, 10).Add(17, "dump");
  script.Add(17.5, "tap " + kActions + "item_btn").Add(18, "dump");
  script.Add(18.5, "tap " + kMenus + "itemMenu_obj/itemMenuClose_btn").Add(19, "dump");
  script.Add(19.5, "tap " + kActions + "stay_btn").Add(20, "dump");
  script.Add(20.5, "tap " + kBar + "turnOver_btn").Add(21, "dump");
  script.Add(21.5, "tap " + kAsk + "cancel_btn").Add(22, "dump");
  script.Click(23, 2, 9).Click(24, 2, 9).Add(25.5, "dump").Add(26, "tap " + kActions + "stay_btn");
  script.Click(27, 1, 10).Click(28, 1, 10).Add(29.5, "dump");
  script.Add(30, "tap " + kActions + "skill_btn").Add(30.5, "dump");
  script.Add(31, "tap " + kMenus + "skillMenu_obj/skillMenuClose_btn").Add(31.5, "dump");
  script.Add(32, "tap " + kActions + "stay_btn").Add(32.5, "dump");
  script.Add(33, "tap " + kAsk + "define_btn").Add(34, "dump").Add(36, "dump").Add(44, "dump").Add(46, "dump");
  return script.Text();
}

bool Shown(const engine::Json& dump, const std::string& path) { return TextAt(dump, path).has_value(); }

// The rows' texts under a list root, in order: row 0000, 0001, … as long as they are shown.
std::vector<std::string> RowTexts(const engine::Json& dump, const std::string& rows, const std::string& row,
                                  const std::string& text) {
  std::vector<std::string> texts;
  for (int i = 0;; ++i) {
    char number[8];
    std::snprintf(number, sizeof number, "%04d", i);
    auto found = TextAt(dump, rows + row + number + "/" + text);
    if (!found) return texts;
    texts.push_back(*found);
  }
}

class BattleHudRun : public SharedRunSuite<BattleHudRun> {
 public:
  static std::string Script() { return PlayerTurnScript(); }
  static ProgramOptions Options() {
    ProgramOptions options;
    options.seed = 7;
    options.args = {"--frames", "2790", "--battle", "0", "--sortie", "0,1,2"};
    options.timeoutSeconds = 300;
    return options;
  }
};

TEST_F(BattleHudRun, EndsCleanly) {
  EXPECT_EQ(Run().exitCode, 0) << Run().errors;
  EXPECT_TRUE(UnexpectedErrors(Run().ErrorLines()).empty()) << Run().errors;
}

TEST_F(BattleHudRun, TheBannerNamesTheSideAndTheCommandBarFollows) {
  const engine::Json& banner = FirstDumpFrom(Run(), 7.8);
  EXPECT_EQ(TextAt(banner, kBanner), Text(139, {Text(137), "1"}));
  // The counter: turn 1 of the battle's limit.
  EXPECT_EQ(TextAt(banner, kBattleHud + "weatherSprite_img/turnLabel_txt").value_or("").rfind(Text(140, {"1", ""}), 0),
            0u);

  const engine::Json& bar = FirstDumpFrom(Run(), 9);
  EXPECT_FALSE(Shown(bar, kBanner)) << "a tap on the banner ends it";
  EXPECT_EQ(TextAt(bar, kBar + "menu_btn/menuTxt_txt"), Text(145));
  EXPECT_EQ(TextAt(bar, kBar + "save_btn/saveTxt_txt"), Text(143));
  EXPECT_EQ(TextAt(bar, kBar + "load_btn/loadTxt_txt"), Text(144));
  EXPECT_EQ(TextAt(bar, kBar + "turnOver_btn/turnOverTxt_Txt"), Text(146));
  EXPECT_FALSE(Shown(bar, kHead + "heroName_txt")) << "no unit is selected yet";
  EXPECT_FALSE(Shown(bar, kActions + "atk_btn/atkTxt_txt"));
}

TEST_F(BattleHudRun, ASelectedHeroShowsHisPanelAndAWalkOpensTheActionMenu) {
  const engine::Json& selected = FirstDumpFrom(Run(), 14.5);
  EXPECT_EQ(TextAt(selected, kHead + "heroName_txt"), HeroName(0, "zhtw"));
  EXPECT_EQ(TextAt(selected, kHead + "heroLv_txt"), Text(4, {"1"}));
  auto hp = TextAt(selected, kHead + "hp_Slider/hpTxt_txt");
  ASSERT_TRUE(hp.has_value());
  EXPECT_FALSE(hp->empty());
  EXPECT_EQ(TextAt(selected, kHead + "hp_Slider/hpMaxTxt_txt"), "/" + *hp) << "the battle begins at full strength";
  EXPECT_FALSE(Shown(selected, kActions + "atk_btn/atkTxt_txt")) << "the menu waits for the move";

  const engine::Json& walked = FirstDumpFrom(Run(), 17);
  EXPECT_EQ(TextAt(walked, kActions + "atk_btn/atkTxt_txt"), Text(53));
  EXPECT_EQ(TextAt(walked, kActions + "skill_btn/skillTxt_txt"), Text(45));
  EXPECT_EQ(TextAt(walked, kActions + "item_btn/itemTxt_txt"), Text(119));
  EXPECT_EQ(TextAt(walked, kActions + "stay_btn/stayTxt_txt"), Text(147));
  EXPECT_EQ(TextAt(walked, kHead + "heroName_txt"), HeroName(0, "zhtw"));
}

TEST_F(BattleHudRun, TheItemListShowsTheBagsConsumablesAndClosesBackToTheMenu) {
  const std::string rows = kMenus + "itemMenu_obj/itemSR_sr/Viewport/itemRoot_obj/";
  const engine::Json& list = FirstDumpFrom(Run(), 18);
  // A new game's bag holds three of the first consumable.
  EXPECT_EQ(RowTexts(list, rows, "ItemItemUI", "nameTxt_txt"),
            (std::vector<std::string>{Text(DataRow("SundryData", 0)["name"].get<int>())}));
  EXPECT_EQ(RowTexts(list, rows, "ItemItemUI", "numTxt_txt"), (std::vector<std::string>{Text(5, {"3"})}));
  EXPECT_FALSE(Shown(list, kActions + "atk_btn/atkTxt_txt"));

  const engine::Json& closed = FirstDumpFrom(Run(), 19);
  EXPECT_TRUE(RowTexts(closed, rows, "ItemItemUI", "nameTxt_txt").empty());
  EXPECT_TRUE(Shown(closed, kActions + "item_btn/itemTxt_txt"));
}

TEST_F(BattleHudRun, EndingTheTurnEarlyAsksAndARefusalKeepsTheTurn) {
  const engine::Json& stayed = FirstDumpFrom(Run(), 20);
  EXPECT_FALSE(Shown(stayed, kActions + "stay_btn/stayTxt_txt"));
  EXPECT_EQ(Panels(stayed), (std::vector<std::string>{"Prefab/UI/GameLayerUI"})) << "two heroes are still to act";

  const engine::Json& asked = FirstDumpFrom(Run(), 21);
  EXPECT_EQ(Panels(asked).back(), "Prefab/UI/AskBoxUI");
  EXPECT_EQ(TextAt(asked, kAsk + "info_txt"), Text(141));

  const engine::Json& refused = FirstDumpFrom(Run(), 22);
  EXPECT_EQ(Panels(refused), (std::vector<std::string>{"Prefab/UI/GameLayerUI"}));
  EXPECT_FALSE(Shown(refused, kBanner));
  EXPECT_EQ(TextAt(FirstDumpFrom(Run(), 25.5), kHead + "heroName_txt"), HeroName(1, "zhtw")) << "the turn goes on";
}

TEST_F(BattleHudRun, TheStrategyListShowsWhatTheHeroKnows) {
  const std::string rows = kMenus + "skillMenu_obj/skillSR_sr/Viewport/skillRoot_obj/";
  EXPECT_EQ(TextAt(FirstDumpFrom(Run(), 29.5), kHead + "heroName_txt"), HeroName(2, "zhtw"));
  const engine::Json& list = FirstDumpFrom(Run(), 30.5);
  std::vector<std::string> expected = StrategiesAtLevelOne(2);
  ASSERT_FALSE(expected.empty()) << "hero 2 knows strategies from the start";
  EXPECT_EQ(RowTexts(list, rows, "SkillItemUI", "nameTxt_txt"), expected);
  EXPECT_EQ(RowTexts(list, rows, "SkillItemUI", "mpTxt_txt").size(), expected.size());

  const engine::Json& closed = FirstDumpFrom(Run(), 31.5);
  EXPECT_TRUE(RowTexts(closed, rows, "SkillItemUI", "nameTxt_txt").empty());
  EXPECT_TRUE(Shown(closed, kActions + "skill_btn/skillTxt_txt"));
}

TEST_F(BattleHudRun, OnceAllHaveActedTheQuestionComesAndYesHandsTheTurnOn) {
  const engine::Json& asked = FirstDumpFrom(Run(), 32.5);
  EXPECT_EQ(Panels(asked).back(), "Prefab/UI/AskBoxUI");
  EXPECT_EQ(TextAt(asked, kAsk + "info_txt"), Text(142));

  // The demo battle has friends: their banner first, then the enemy's.
  const engine::Json& friends = FirstDumpFrom(Run(), 34);
  EXPECT_EQ(Panels(friends), (std::vector<std::string>{"Prefab/UI/GameLayerUI"}));
  EXPECT_EQ(TextAt(friends, kBanner), Text(139, {Text(138), "1"}));
  EXPECT_FALSE(Shown(FirstDumpFrom(Run(), 36), kBanner));
  EXPECT_EQ(TextAt(FirstDumpFrom(Run(), 44), kBanner), Text(139, {Text(136), "1"}));
  EXPECT_FALSE(Shown(FirstDumpFrom(Run(), 46), kBanner));
}

}  // namespace
