// The screens' BattleHud on a demo battle: it is the program's HUD, every unit gets its HP bar in
// the HUD's container, requests reach the open panel, and without the panel the battle still turns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleHud.h"
#include "engine/Log.h"
#include "screens/battle/GameHudItemUI.h"
#include "screens/battle/GameLayerUI.h"
#include "screens/battle/ScreensBattleHud.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/battle/FirstTurn.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// The fixture starts demo battle 0 and runs a tenth of a second, so the map and the HUD panel
// exist before a test body begins. The tests make requests through BattleHud::Current() and read
// the outcome on the GameLayerUI that ScreensBattleHud::Hud() returns. Tests that depend on menus
// or on the turn state call PlayToFirstTurn first. The last test releases the UI manager and
// checks that the same interface still moves the battle on.
class BattleHudScreensTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ASSERT_TRUE(StartBattle(0));
    RunSeconds(0.1f);
  }
};

TEST_F(BattleHudScreensTest, TheProgramsHudOpensThePanelAndGivesEveryUnitABar) {
  BattleHud& hud = BattleHud::Current();
  ASSERT_NE(dynamic_cast<ScreensBattleHud*>(&hud), nullptr);
  ASSERT_TRUE(hud.IsOpen());
  GameLayerUI* panel = ScreensBattleHud::Hud();
  int bars = 0;
  for (Unit* unit : Map()->AllUnits()) {
    ASSERT_NE(unit->infoItemUI, nullptr) << unit->UnitName();
    ++bars;
  }
  EXPECT_GT(bars, 0);
  // Equality, not just a non-null bar per unit, also catches a bar parented elsewhere or a
  // leftover child in the container.
  EXPECT_EQ(panel->unitInfo->transform().childCount(), bars);
}

TEST_F(BattleHudScreensTest, RequestsReachThePanel) {
  // The opening drama keeps the menus down while it runs.
  ASSERT_TRUE(PlayToFirstTurn());
  BattleHud& hud = BattleHud::Current();
  GameLayerUI* panel = ScreensBattleHud::Hud();
  Unit* unit = Map()->playerUnits.front();

  hud.SetPosLabel("plain (3,4)");
  EXPECT_EQ(panel->posLabel->text, "plain (3,4)");
  hud.DisplayInfoMenuWithUnit(*unit);
  EXPECT_EQ(hud.UnitCursor(), unit);
  EXPECT_TRUE(panel->HUDHead->gameObject()->activeSelf());
  hud.SetExp(1);
  hud.SetExpTxt("max");
  hud.SetExpMaxTxt("");
  EXPECT_FLOAT_EQ(panel->HUDHead->exp->value(), 1);
  EXPECT_EQ(panel->HUDHead->expTxt->text, "max");
  EXPECT_EQ(panel->HUDHead->expMaxTxt->text, "");

  // Tile (1,1) is listed twice on purpose: three entries must give three rows, with no merging of
  // duplicates.
  std::vector<TileData*> tiles = {Map()->GetTileData({1, 1}), Map()->GetTileData({1, 2}), Map()->GetTileData({1, 1})};
  hud.ShowTileInfo(tiles);
  EXPECT_TRUE(hud.IsTileInfoShown());
  int shown = 0;
  // The pool also holds unused rows, which are inactive, so only active ones count as shown.
  for (UIBaseItem* row : panel->tileItemPool.GetItemList()) shown += row->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3) << "a tile listed twice gets two rows";
  hud.HideTileInfo();
  EXPECT_FALSE(hud.IsTileInfoShown());

  hud.DisplayActionMenu();
  EXPECT_TRUE(panel->actionMenu->activeSelf());
  hud.HideAllUIMenu();
  EXPECT_FALSE(panel->allRoot->activeSelf());
  EXPECT_FALSE(panel->HUDHead->gameObject()->activeSelf());
  hud.DisplayAllUIMenu();
  RunSeconds(0.1f);
  EXPECT_FALSE(panel->allRoot->activeSelf()) << "the menus come back 0.2 s later";
  // 0.1 s plus 0.15 s makes 0.25 s since DisplayAllUIMenu, just past the 0.2 s delay.
  RunSeconds(0.15f);
  EXPECT_TRUE(panel->allRoot->activeSelf());
}

TEST_F(BattleHudScreensTest, AMessageOpensTheBoxWhoseCloseRunsTheActionOnce) {
  ASSERT_TRUE(PlayToFirstTurn());
  int closed = 0;
  // The 2 is the box's lifetime in seconds, so the 3 s run below outlasts it. The second 3 s run
  // would expose an action that fires again.
  bool opened = BattleHud::Current().ShowMessage("words", kMessageBoxTypeEquipLvUp, 2, [&closed] { ++closed; });
  ASSERT_TRUE(opened);
  ASSERT_NE(Manager().GetUI(ScreensBattleHud::kMessagePath), nullptr);
  EXPECT_EQ(closed, 0);
  RunSeconds(3);
  EXPECT_EQ(closed, 1) << "the box closes itself after its seconds";
  RunSeconds(3);
  EXPECT_EQ(closed, 1);
}

TEST_F(BattleHudScreensTest, WithoutThePanelTheBannerTimingStillBeginsTheTurn) {
  // The opening script runs to its end, then the panel goes.
  ASSERT_TRUE(PlayToFirstTurn());
  Manager().Release();
  BattleHud& hud = BattleHud::Current();
  ASSERT_FALSE(hud.IsOpen());
  EXPECT_EQ(hud.CreateUnitInfoItem(*Map()->playerUnits.front()), nullptr);
  // PlayToFirstTurn leaves this flag true. Clearing it means a later true can only come from the
  // turn that ShowTurn begins.
  Map()->isUpDate = false;
  hud.ShowTurn(OwnerPlayer, 2, 20);
  RunSeconds(2.4f);
  EXPECT_FALSE(Map()->isUpDate);
  // The flag is still false at 2.4 s and must be true by 4.9 s, so the turn has to wait out the
  // banner time even with no banner to see.
  RunSeconds(2.5f);
  EXPECT_TRUE(Map()->isUpDate) << "the turn never began without the panel";
}

}  // namespace

#endif
