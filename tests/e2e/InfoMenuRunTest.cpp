// The battle information menu in the first demo battle, played headless as a player would: opened
// from the HUD's menu button in the first turn on the own units, every tab visited, an enemy
// chosen and found, which closes the menu, brings the HUD back and puts the cursor on his tile.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/RunHelpers.h"
#include "tests/fixtures/DemoContent.h"

using namespace e2e;

namespace {

// A fresh data folder holds no language choice: the program speaks the traditional table.
std::string Text(int number) { return GameText(number, "zhtw"); }

const std::string kMenuButton = kBattleHud + "allRoot_obj/root_obj/menu_btn";
const std::string kTabs = kInfoMenu + "tabs/";
const std::string kUnits = kInfoMenu + "InfoViewUI/";
const std::string kRows = kUnits + "infoView_sr/Viewport/info_obj/";

// The opening tapped through and the banner tapped away; once the turn has settled, the menu: its
// tabs one by one, the enemies again, their second row, find.
std::string MenuScript() {
  std::ostringstream script;
  for (double t = 0.5; t <= 7.5; t += 0.25) script << t << " click 4 796\n";
  script << "8.2 tap " << kBattleHud << "showTurnBtn_btn\n9 dump\n";
  script << "12.5 tap " << kMenuButton << "\n13 dump\n";
  double t = 13.5;
  for (const char* tab : {"enemyInfo_tog", "map_tog", "win_tog", "book_tog", "set_tog"}) {
    script << t << " tap " << kTabs << tab << "\n" << t + 0.5 << " dump\n";
    t += 1;
  }
  script << "18.5 tap " << kTabs << "enemyInfo_tog\n";
  script << "19 tap " << kRows << "HeroInfoItemUI0001/select_btn\n19.5 dump\n";
  script << "20 tap " << kUnits << "find_btn\n20.5 dump\n21 dump\n";
  return script.str();
}

bool Shown(const engine::Json& dump, const std::string& path) { return TextAt(dump, path).has_value(); }

// The names of the unit rows shown, in order.
std::vector<std::string> RowNames(const engine::Json& dump) {
  std::vector<std::string> names;
  for (int i = 0;; ++i) {
    char number[8];
    std::snprintf(number, sizeof number, "%04d", i);
    auto found = TextAt(dump, kRows + "HeroInfoItemUI" + number + "/heroName_txt");
    if (!found) return names;
    names.push_back(*found);
  }
}

// The tab toggles switched on.
std::vector<std::string> TabsOn(const engine::Json& dump) {
  std::vector<std::string> on;
  for (const char* tab : {"myInfo_tog", "enemyInfo_tog", "map_tog", "win_tog", "book_tog", "set_tog"})
    if (ToggleIsOn(dump, kTabs + tab).value_or(false)) on.push_back(tab);
  return on;
}

using Names = std::vector<std::string>;

class InfoMenuRun : public SharedRunSuite<InfoMenuRun> {
 public:
  static std::string Script() { return MenuScript(); }
  static ProgramOptions Options() {
    ProgramOptions options;
    options.seed = 7;
    options.args = {"--frames", "1290", "--battle", "0", "--sortie", "0,1,2"};
    options.timeoutSeconds = 300;
    return options;
  }
};

TEST_F(InfoMenuRun, EndsCleanly) {
  EXPECT_EQ(Run().exitCode, 0) << Run().errors;
  // The tutorial guide's camera move is the one error a battle logs by design.
  std::vector<std::string> errors;
  for (const std::string& line : Run().ErrorLines())
    if (line.find("setGuildingWithRect") == std::string::npos) errors.push_back(line);
  EXPECT_TRUE(errors.empty()) << Run().errors;
}

TEST_F(InfoMenuRun, TheMenuButtonOpensTheMenuOnTheOwnUnitsInPlaceOfTheHud) {
  EXPECT_EQ(Panels(FirstDumpFrom(Run(), 9)), Names{"Prefab/UI/GameLayerUI"});
  const engine::Json& open = FirstDumpFrom(Run(), 13);
  EXPECT_EQ(Panels(open).back(), "Prefab/UI/BattleInfoMenuUI");
  EXPECT_FALSE(Shown(open, kBattleHud + "weatherSprite_img/posLabel_txt")) << "the HUD is hidden";
  EXPECT_EQ(TabsOn(open), Names{"myInfo_tog"});
  EXPECT_EQ(TextAt(open, kTabs + "myInfo_tog/myInfoTxt_txt"), Text(12));
  EXPECT_EQ(TextAt(open, kTabs + "set_tog/setTxt_txt"), Text(215));
  EXPECT_EQ(TextAt(open, kInfoMenu + "close_btn/closeTxt_txt"), Text(11));
  // The sortie's heroes by number, then the friend the opening brings.
  EXPECT_EQ(RowNames(open),
            (Names{HeroName(0, "zhtw"), HeroName(1, "zhtw"), HeroName(2, "zhtw"), HeroName(12, "zhtw")}));
  EXPECT_EQ(TextAt(open, kUnits + "heroName_txt"), HeroName(0, "zhtw"));
}

TEST_F(InfoMenuRun, EachTabShowsItsOwnView) {
  struct Visit {
    double time;
    std::string tab, view, title;
  };
  const std::vector<Visit> visits = {{14, "enemyInfo_tog", "InfoViewUI", "heroName_txt"},
                                     {15, "map_tog", "MapViewUI", "mapTitle_txt"},
                                     {16, "win_tog", "WinMessageViewUI", "winTitle_txt"},
                                     {17, "book_tog", "BookViewUI", "bookTitle_txt"},
                                     {18, "set_tog", "SetViewUI", "setTitle_txt"}};
  for (const Visit& visit : visits) {
    const engine::Json& dump = FirstDumpFrom(Run(), visit.time);
    EXPECT_EQ(TabsOn(dump), Names{visit.tab});
    EXPECT_TRUE(Shown(dump, kInfoMenu + visit.view + "/" + visit.title)) << visit.tab;
    for (const Visit& other : visits)
      if (other.view != visit.view)
        EXPECT_FALSE(Shown(dump, kInfoMenu + other.view + "/" + other.title)) << visit.tab << " shows " << other.view;
  }
  EXPECT_EQ(TextAt(FirstDumpFrom(Run(), 15), kInfoMenu + "MapViewUI/mapTitle_txt"), Text(14));
  EXPECT_EQ(TextAt(FirstDumpFrom(Run(), 16), kInfoMenu + "WinMessageViewUI/winTitle_txt"), Text(68));
  EXPECT_EQ(TextAt(FirstDumpFrom(Run(), 18), kInfoMenu + "SetViewUI/setTitle_txt"), Text(215));
}

TEST_F(InfoMenuRun, TheEnemyTabListsTheEnemiesByNumber) {
  const engine::Json& enemies = FirstDumpFrom(Run(), 14);
  EXPECT_EQ(RowNames(enemies), (Names{HeroName(14, "zhtw"), HeroName(19, "zhtw"), HeroName(20, "zhtw")}));
  EXPECT_EQ(TextAt(enemies, kUnits + "heroName_txt"), HeroName(14, "zhtw")) << "the first is selected";
  EXPECT_EQ(TextAt(FirstDumpFrom(Run(), 19.5), kUnits + "heroName_txt"), HeroName(19, "zhtw"))
      << "the tapped row is shown";
}

TEST_F(InfoMenuRun, FindClosesTheMenuAndPutsTheCursorOnTheEnemy) {
  for (double time : {20.5, 21.0}) {
    const engine::Json& found = FirstDumpFrom(Run(), time);
    EXPECT_EQ(Panels(found), Names{"Prefab/UI/GameLayerUI"}) << time;
    EXPECT_FALSE(Shown(found, kUnits + "heroName_txt"));
    // Hero 19 stands on tile (13, 8): players count from 1.
    auto label = TextAt(found, kBattleHud + "weatherSprite_img/posLabel_txt");
    ASSERT_TRUE(label.has_value()) << "the HUD is back";
    EXPECT_NE(label->find("(14,9)"), std::string::npos) << *label << " at " << time;
  }
}

}  // namespace
