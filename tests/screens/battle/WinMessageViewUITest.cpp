// The conditions tab as the battle information menu drives it: the place, the battle's condition
// texts (empty before any), the difficulty's name and the turn count, written by Refresh only.
#include <string>
#include <vector>

#include "battle/GameLayer.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/WinMessageViewUI.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/TextLayoutChecks.h"
#include "tests/screens/battle/ConditionViewsHost.h"
#include "tests/screens/battle/InfoScreenshot.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Drives the conditions tab through the host menu. A test changes the map or the shared data,
// calls the host's Refresh, and compares the tab's texts with lines built from the same text
// numbers.
class WinMessageViewUITest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ConditionViewsHostUI::AddTemplate(*assets);
  }
  // The menu opened on the conditions tab.
  ConditionViewsHostUI* OpenOnConditions(int difficulty = 0) {
    // Any failure on the way gives null, so the calling test can stop with its own message. The
    // battle comes first, since the tab shows that battle's values.
    if (!StartBattle(0, {0, 1, 2}, difficulty)) return nullptr;
    auto* host = Open<ConditionViewsHostUI>(kConditionViewsHostPath);
    if (!host || !host->winMessageViewUI || !host->mapViewUI) return nullptr;
    host->ShowTab(*host->winMessageViewUI, *host->mapViewUI);
    return host;
  }
  // Builds the expected line from two texts joined by three spaces: text 229 around the
  // difficulty's name, then text 140 with the turn and the limit.
  static std::string DifficultyLine(int nameText, int turns, int maxTurns) {
    return UITools::GetText(229, {UITools::GetText(nameText)}) + "   " +
           UITools::GetText(140, {std::to_string(turns), std::to_string(maxTurns)});
  }
};

TEST_F(WinMessageViewUITest, ShowsThePlaceTheConditionsTheDifficultyAndTheTurns) {
  ConditionViewsHostUI* host = OpenOnConditions();
  ASSERT_NE(host, nullptr);
  WinMessageViewUI& view = *host->winMessageViewUI;
  EXPECT_EQ(view.winTitle->text, UITools::GetText(68));
  EXPECT_EQ(view.loseTitle->text, UITools::GetText(69));
  EXPECT_EQ(view.title->text, Data().placeName);
  EXPECT_EQ(view.win->text, "") << "a new battle before its condition step";
  EXPECT_EQ(view.lose->text, "");

  GameLayer& map = *Map();
  map.winMessage = "击败敌将";
  map.loseMessage = "主将撤退";
  map.turns = 3;
  map.maxTurns = 20;
  Data().placeName = "虎牢关";
  // Called after the map has changed and before any refresh, so a Display that wrote the texts
  // itself would fail the next check.
  view.Display({});
  EXPECT_EQ(view.win->text, "") << "showing the tab shows what the last refresh wrote";
  host->Refresh();
  EXPECT_EQ(view.title->text, "虎牢关");
  EXPECT_EQ(view.win->text, "击败敌将");
  EXPECT_EQ(view.lose->text, "主将撤退");
  // The battle was opened at difficulty 0, which is named by text 198, and the line carries the
  // turns 3 and 20 set above.
  EXPECT_EQ(view.difficulty->text, DifficultyLine(198, 3, 20));
}

TEST_F(WinMessageViewUITest, TheDifficultyIsNamedLikeItsButton) {
  struct Case {
    int difficulty, nameText;
  };
  // Level -1 has a name of its own, text 171, and does not fall back to level 0's 198.
  for (Case c : std::vector<Case>{{-1, 171}, {0, 198}, {1, 199}, {2, 200}}) {
    ConditionViewsHostUI* host = OpenOnConditions(c.difficulty);
    ASSERT_NE(host, nullptr) << c.difficulty;
    EXPECT_EQ(host->winMessageViewUI->difficulty->text, DifficultyLine(c.nameText, Map()->turns, Map()->maxTurns))
        << c.difficulty;
    // Drops the cached menu, so the next pass opens a new one on its own battle and does not read
    // the old difficulty.
    Manager().Release();
  }
}

TEST_F(WinMessageViewUITest, LongConditionsFitInBothLanguages) {
  for (DataCache::Language language : {DataCache::zh, DataCache::zhtw}) {
    Data().SetLanguage(language);
    Manager().Release();
    // Starts a new battle in each language, so the long messages and the turn numbers have to be
    // set after this call.
    ConditionViewsHostUI* host = OpenOnConditions(2);
    ASSERT_NE(host, nullptr);
    Map()->winMessage = "击败敌军主将，或在第二十回合结束之前守住城门并让全部我军存活";
    Map()->loseMessage = "我军主将撤退，或回合数超过上限，或城门被敌军攻破";
    Map()->turns = 99;
    Map()->maxTurns = 99;
    // Without the refresh the fit would be measured on the texts written at opening and not on the
    // long ones.
    host->Refresh();
    for (const std::string& problem : TextLayoutProblems(*host->winMessageViewUI->gameObject()))
      ADD_FAILURE() << "language " << language << ": " << problem;
    // The language number in the name keeps the second picture from replacing the first.
    InfoScreenshot("conditions" + std::to_string(language));
  }
}

}  // namespace

#endif
