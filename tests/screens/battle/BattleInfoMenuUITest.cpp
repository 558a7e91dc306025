// The battle information menu on the first demo battle, opened from the HUD's menu button in the
// player's first turn: each opening on the own units, the tabs, and find.
#include <string>
#include <utility>
#include <vector>

#include "battle/GameCamera.h"
#include "battle/GameLayer.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/BattleInfoMenuUI.h"
#include "screens/battle/GameLayerUI.h"
#include "screens/battle/HeroInfoItemUI.h"
#include "screens/battle/ScreensBattleHud.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/TextLayoutChecks.h"
#include "tests/screens/battle/FirstTurn.h"
#include "tests/screens/battle/InfoScreenshot.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Each test begins in the player's first turn of demo battle 0 and opens the information menu
// through the HUD's own button, so the HUD's hiding and return are exercised too. The tests then
// switch tabs by setting toggles, and read back which views are active and which units have active
// rows. The UI manager keeps one menu object between openings, so state left by an earlier opening
// is part of what is checked. The find tests follow control back out of the menu to the map's
// cursor, camera and position label.
class BattleInfoMenuUITest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ASSERT_TRUE(StartBattle(0));
    ASSERT_TRUE(PlayToFirstTurn()) << "the first turn never began";
    hud = ScreensBattleHud::Hud();
    ASSERT_NE(hud, nullptr);
  }

  // The menu as the player opens it: the HUD's menu button.
  BattleInfoMenuUI& OpenFromHud() {
    hud->menu->onClick.Invoke();
    // The button's handler runs inside Invoke, so the menu is already the current panel here
    // without a frame being run.
    auto* menu = dynamic_cast<BattleInfoMenuUI*>(Manager().GetCurrentUIBase());
    // GoogleTest's ASSERT macros need a function returning void, so this helper, which returns a
    // reference, uses EXPECT.
    EXPECT_NE(menu, nullptr) << "the menu button opens the information menu";
    return *menu;
  }
  // activeInHierarchy is also false when a parent is inactive, so this asks whether the menu is
  // really on screen, not just whether its own flag is set.
  static bool Open(BattleInfoMenuUI& menu) { return menu.gameObject()->activeInHierarchy(); }
  // Returns units in row order, which the tests rely on when they compare the selected hero with
  // front(). Rows the pool keeps for reuse are inactive and are left out, as they may still hold a
  // unit from an earlier list.
  static std::vector<Unit*> ListedUnits(BattleInfoMenuUI& menu) {
    std::vector<Unit*> units;
    for (UIBaseItem* item : menu.infoViewUI->itemPool.GetItemList())
      if (item->gameObject()->activeSelf()) units.push_back(dynamic_cast<HeroInfoItemUI*>(item)->unit.Get());
    return units;
  }
  // The views shown, by name.
  static std::vector<std::string> ShownViews(BattleInfoMenuUI& menu) {
    // The names come in the fixed order of the list below, whatever order the views were shown in.
    // Comparing the result with a single name therefore proves both that this view is active and
    // that the other four are not.
    std::vector<std::string> shown;
    for (UIViewBase* view :
         std::vector<UIViewBase*>{menu.infoViewUI.Get(), menu.mapViewUI.Get(), menu.winMessageViewUI.Get(),
                                  menu.bookViewUI.Get(), menu.setViewUI.Get()})
      if (view->gameObject()->activeSelf()) shown.push_back(view->gameObject()->name());
    return shown;
  }
  // Friendly units share the first tab with the player's own, so either owner is accepted.
  static bool OwnSide(const Unit* unit) { return unit->owner == OwnerPlayer || unit->owner == OwnerFriend; }

  GameLayerUI* hud = nullptr;
};

using Views = std::vector<std::string>;

TEST_F(BattleInfoMenuUITest, EveryOpeningLandsOnTheOwnUnitsWithTheListRebuilt) {
  BattleInfoMenuUI& menu = OpenFromHud();
  EXPECT_FALSE(hud->gameObject()->activeInHierarchy()) << "a normal panel takes the HUD's place";
  EXPECT_EQ(ShownViews(menu), Views{"InfoViewUI"});
  EXPECT_TRUE(menu.myInfo->isOn());
  std::vector<Unit*> first = ListedUnits(menu);
  ASSERT_FALSE(first.empty());
  for (Unit* unit : first) EXPECT_TRUE(OwnSide(unit));
  EXPECT_EQ(menu.infoViewUI->nowSelectHero.Get(), first.front());
  // Pairs each label with its number in the text table. Expected words are looked up through
  // UITools::GetText, so the check follows the table's current language.
  const std::vector<std::pair<engine::Text*, int>> labels = {
      {menu.closeTxt.Get(), 11}, {menu.myInfoTxt.Get(), 12}, {menu.enemyInfoTxt.Get(), 13}, {menu.mapTxt.Get(), 14},
      {menu.winTxt.Get(), 15},   {menu.bookTxt.Get(), 39},   {menu.setTxt.Get(), 215}};
  for (const auto& [label, number] : labels) EXPECT_EQ(label->text, UITools::GetText(number)) << number;
  RunFrames(1);
  for (const std::string& problem : TextLayoutProblems(*menu.gameObject())) ADD_FAILURE() << problem;
  InfoScreenshot("menu.units");

  // Leaves the menu on a tab other than the first, so the next opening has to reset both the
  // toggle and the view.
  menu.book->SetIsOn(true);
  EXPECT_EQ(ShownViews(menu), Views{"BookViewUI"});
  menu.close->onClick.Invoke();
  EXPECT_FALSE(Open(menu));
  EXPECT_TRUE(hud->gameObject()->activeInHierarchy()) << "closing brings the HUD back";

  // A unit gone since the last opening is no longer listed.
  Unit* gone = Map()->playerUnits.back();
  // Takes one unit out of the listing; the pointer is kept because the same unit is put back
  // further down.
  Map()->HideHiddenUnit(gone);
  BattleInfoMenuUI& again = OpenFromHud();
  EXPECT_EQ(&again, &menu) << "the panel is kept between openings";
  EXPECT_TRUE(menu.myInfo->isOn());
  EXPECT_FALSE(menu.book->isOn());
  EXPECT_EQ(ShownViews(menu), Views{"InfoViewUI"});
  std::vector<Unit*> second = ListedUnits(menu);
  // Exactly one row fewer: a list appended to the old rows, or not rebuilt at all, would give
  // another count.
  EXPECT_EQ(second.size(), first.size() - 1);
  for (Unit* unit : second) EXPECT_NE(unit, gone);
  EXPECT_EQ(menu.infoViewUI->nowSelectHero.Get(), second.front());

  // Closed on the own units tab, it still lands there with the list rebuilt.
  menu.Close();
  Map()->DisplayHidddenUnit(gone);
  // The own units toggle was already on when the menu closed, so this covers the opening where the
  // toggle has no change to report and the list must still be rebuilt.
  OpenFromHud();
  EXPECT_EQ(ListedUnits(menu).size(), first.size());
  EXPECT_EQ(ShownViews(menu), Views{"InfoViewUI"});
}

TEST_F(BattleInfoMenuUITest, EachTabShowsItsViewAloneAndAnOffEventDoesNothing) {
  BattleInfoMenuUI& menu = OpenFromHud();
  struct Tab {
    engine::Toggle* toggle;
    BattleInfoMenuUI::kSubMenuType type;
    std::string view;
  };
  // The menu opens with myInfo on, so myInfo comes last: every step then turns on a toggle that
  // was off. The two unit tabs expect the same view because they share InfoViewUI with different
  // lists.
  const std::vector<Tab> tabs = {{menu.map.Get(), BattleInfoMenuUI::kSubMenuTypeMap, "MapViewUI"},
                                 {menu.win.Get(), BattleInfoMenuUI::kSubMenuTypeWin, "WinMessageViewUI"},
                                 {menu.book.Get(), BattleInfoMenuUI::kSubMenuTypeBook, "BookViewUI"},
                                 {menu.set.Get(), BattleInfoMenuUI::kSubMenuTypeSet, "SetViewUI"},
                                 {menu.enemyInfo.Get(), BattleInfoMenuUI::kSubMenuTypeEnemyInfo, "InfoViewUI"},
                                 {menu.myInfo.Get(), BattleInfoMenuUI::kSubMenuTypeMyInfo, "InfoViewUI"}};
  for (const Tab& tab : tabs) {
    tab.toggle->SetIsOn(true);
    EXPECT_EQ(ShownViews(menu), Views{tab.view}) << tab.view;
    RunFrames(1);
    for (const std::string& problem : TextLayoutProblems(*menu.gameObject())) ADD_FAILURE() << tab.view << problem;
  }
  // In an exclusive group the toggle being left also reports a change, with false. Such an event
  // must neither show its own view nor close the current one.
  menu.ShowSubView(BattleInfoMenuUI::kSubMenuTypeBook, false);
  EXPECT_EQ(ShownViews(menu), Views{"InfoViewUI"});
  menu.set->SetIsOn(true);
  // The same rule from another tab: the enemy toggle's off event must not bring InfoViewUI up over
  // the settings.
  menu.ShowSubView(BattleInfoMenuUI::kSubMenuTypeEnemyInfo, false);
  EXPECT_EQ(ShownViews(menu), Views{"SetViewUI"});
  EXPECT_FALSE(menu.myInfo->isOn()) << "one exclusive group";
}

TEST_F(BattleInfoMenuUITest, RefreshReachesTheHiddenViewsAndEachShownTab) {
  BattleInfoMenuUI& menu = OpenFromHud();
  WinMessageViewUI& conditions = *menu.winMessageViewUI;
  ASSERT_FALSE(conditions.gameObject()->activeSelf());
  // Reads the turn numbers at each call, so the expected text moves along when a test raises
  // Map()->turns.
  auto turnText = [&] {
    return UITools::GetText(140, {std::to_string(Map()->turns), std::to_string(Map()->maxTurns)});
  };
  EXPECT_NE(conditions.difficulty->text.find(turnText()), std::string::npos) << "filled at the opening while hidden";
  Map()->turns += 1;
  // The conditions view is still inactive here, so the new turn number can reach it only if the
  // menu passes its refresh on to hidden views.
  Manager().RefreshActiveUI();
  EXPECT_NE(conditions.difficulty->text.find(turnText()), std::string::npos) << conditions.difficulty->text;
  EXPECT_EQ(ShownViews(menu), Views{"InfoViewUI"});

  // A tab shown is displayed and refreshed: the conditions view fills itself only in its refresh.
  Map()->turns += 1;
  // No RefreshActiveUI call this time: the raised turn number has to arrive through the tab switch
  // alone.
  menu.win->SetIsOn(true);
  EXPECT_EQ(ShownViews(menu), Views{"WinMessageViewUI"});
  EXPECT_NE(conditions.difficulty->text.find(turnText()), std::string::npos) << conditions.difficulty->text;
}

TEST_F(BattleInfoMenuUITest, TheEnemyTabListsEnemiesAndBackSelectsTheFirstOwnUnit) {
  BattleInfoMenuUI& menu = OpenFromHud();
  std::vector<Unit*> own = ListedUnits(menu);
  ASSERT_GE(own.size(), 2u);
  // Selects the second unit, so finding the first one selected after the return shows that the
  // selection was reset and not merely kept.
  menu.infoViewUI->SetNowHero(own[1]);

  menu.enemyInfo->SetIsOn(true);
  std::vector<Unit*> enemies = ListedUnits(menu);
  ASSERT_GE(enemies.size(), 2u);
  for (Unit* unit : enemies) EXPECT_EQ(unit->owner, OwnerEnemy);
  EXPECT_EQ(menu.infoViewUI->nowSelectHero.Get(), enemies.front());
  InfoScreenshot("menu.enemies");

  menu.myInfo->SetIsOn(true);
  // Compares the whole vector, so the same units must come back in the same order.
  EXPECT_EQ(ListedUnits(menu), own);
  EXPECT_EQ(menu.infoViewUI->nowSelectHero.Get(), own.front());
}

TEST_F(BattleInfoMenuUITest, FindClosesTheMenuOnTheChosenEnemy) {
  BattleInfoMenuUI& menu = OpenFromHud();
  menu.enemyInfo->SetIsOn(true);
  std::vector<Unit*> enemies = ListedUnits(menu);
  ASSERT_GE(enemies.size(), 2u);
  // The enemy tab selects its first entry by itself. Taking the last one, with at least two
  // listed, shows that find uses the chosen unit and not that default.
  Unit* chosen = enemies.back();
  menu.infoViewUI->SetNowHero(chosen);
  const engine::Vec2 tile = chosen->MyTileCoord();
  // The camera starts at the other corner of the map, so centring on the enemy shows.
  Map()->CenterAt({0, 0}, true);
  // dragPositionX and dragPositionY hold where the camera is heading, so they can be compared at
  // once, without running frames for the movement.
  const float startX = Map()->cam->dragPositionX, startY = Map()->cam->dragPositionY;

  menu.infoViewUI->find->onClick.Invoke();
  EXPECT_FALSE(Open(menu));
  EXPECT_EQ(Manager().GetCurrentUIBase(), static_cast<UIBase*>(hud));
  EXPECT_TRUE(hud->gameObject()->activeInHierarchy());
  const engine::Vec2 at = Map()->PositionForTileCoord(tile);
  EXPECT_EQ(Map()->cursor->position(), engine::Vec3(at.x, at.y, 0));
  EXPECT_TRUE(Map()->cursor->gameObject()->activeSelf());
  // The label counts tiles from one while coordinates start at zero: tile (3,4) must read "(4,5)".
  EXPECT_NE(hud->posLabel->text.find("(" + std::to_string(static_cast<int>(tile.x) + 1) + "," +
                                     std::to_string(static_cast<int>(tile.y) + 1) + ")"),
            std::string::npos)
      << hud->posLabel->text;
  const float foundX = Map()->cam->dragPositionX, foundY = Map()->cam->dragPositionY;
  // A change on one axis is enough, since the enemy may share a row or column with the starting
  // point.
  EXPECT_TRUE(foundX != startX || foundY != startY) << "the camera's target moved";
  // The target is the enemy's tile, as the map itself centres on it.
  Map()->CenterAt(tile, false);
  // Centring on the tile again must leave the target where find put it, which pins the exact value
  // without repeating the map's own clamping or arithmetic here.
  EXPECT_EQ(Map()->cam->dragPositionX, foundX);
  EXPECT_EQ(Map()->cam->dragPositionY, foundY);
}

TEST_F(BattleInfoMenuUITest, FindWithNobodySelectedLeavesTheMenuOpen) {
  BattleInfoMenuUI& menu = OpenFromHud();
  // An opening selects the first unit by itself, so the selection has to be cleared by hand to
  // reach this case.
  menu.infoViewUI->nowSelectHero = nullptr;
  const engine::Vec3 cursor = Map()->cursor->position();
  menu.infoViewUI->find->onClick.Invoke();
  EXPECT_TRUE(Open(menu));
  EXPECT_EQ(Manager().GetCurrentUIBase(), static_cast<UIBase*>(&menu));
  EXPECT_EQ(Map()->cursor->position(), cursor);
}

}  // namespace

#endif
