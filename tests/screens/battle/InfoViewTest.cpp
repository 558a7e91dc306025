// The unit view in the battle information menu: list orders, the header and status line, the tabs,
// and the rows selecting a unit.
#include <string>
#include <vector>

#include "battle/GameLayer.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/BattleInfoMenuUI.h"
#include "screens/battle/HeroInfoItemUI.h"
#include "screens/battle/InfoViewUI.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/TextLayoutChecks.h"
#include "tests/screens/battle/InfoScreenshot.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Tests the unit view inside the real battle information menu. SetUp starts a battle and adds two
// enemies and a friend; OpenMenu opens the menu, optionally on the enemy side, and returns its
// unit view. Rows, Views and ShownView report which items and tab views are active. Selecting a
// row or switching a tab goes through the widgets, while some tests call Display, Refresh or
// ShowSubView directly.
constexpr engine::Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1};

class InfoViewTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ASSERT_TRUE(StartBattle(0));
    // The enemy with the higher unitNum is loaded first, so load order and ascending order differ
    // for the enemy list.
    Map()->LoadAIUnitsWithUnitsDic(
        {UnitData{.coordY = 7, .coordX = 12, .unitNum = 20}, UnitData{.coordY = 8, .coordX = 13, .unitNum = 19}},
        OwnerEnemy);
    Map()->LoadAIUnitsWithUnitsDic({UnitData{.coordY = 13, .coordX = 6, .unitNum = 12}}, OwnerFriend);
  }
  // The menu opens on the player's side, so only the enemy list needs its toggle switched.
  InfoViewUI& OpenMenu(bool enemies) {
    auto* menu = Open<BattleInfoMenuUI>(kBattleInfoMenuUIPath);
    EXPECT_NE(menu, nullptr);
    if (enemies) menu->enemyInfo->SetIsOn(true);
    return *menu->infoViewUI;
  }
  // Counts only active items, because the pool may also hold hidden ones.
  static std::vector<HeroInfoItemUI*> Rows(InfoViewUI& view) {
    std::vector<HeroInfoItemUI*> shown;
    for (UIBaseItem* item : view.itemPool.GetItemList())
      if (item->gameObject()->activeSelf()) shown.push_back(dynamic_cast<HeroInfoItemUI*>(item));
    return shown;
  }
  // ShownView returns an index into this list and the tests compare it with the kSubMenuType
  // constants, so the order must follow them: legend, team, ability, equipment, magic.
  static std::vector<engine::Component*> Views(InfoViewUI& view) {
    return {view.subInfoViewUI.Get(), view.armsViewUI.Get(), view.abilityViewUI.Get(), view.equipViewUI.Get(),
            view.skillViewUI.Get()};
  }
  // Gives the index only if exactly one view is active. None or several give -2, so a test also
  // fails when an old tab stays visible beside the new one.
  static int ShownView(InfoViewUI& view) {
    int shown = -1, count = 0;
    std::vector<engine::Component*> views = Views(view);
    for (int i = 0; i < 5; ++i)
      if (views[i]->gameObject()->activeSelf()) shown = i, ++count;
    return count == 1 ? shown : -2;
  }
};

// Neighbours with the same owner must rise strictly by number. Where the owner changes, the
// earlier row must be the player's, so a friend placed before an own unit fails.
TEST_F(InfoViewTest, OwnUnitsComeBeforeFriendsEachByGeneralNumber) {
  InfoViewUI& view = OpenMenu(false);
  std::vector<HeroInfoItemUI*> rows = Rows(view);
  ASSERT_EQ(rows.size(), Map()->playerUnits.size() + Map()->friendUnits.size());
  for (size_t i = 1; i < rows.size(); ++i) {
    const Unit& a = *rows[i - 1]->unit;
    const Unit& b = *rows[i]->unit;
    if (a.owner == b.owner)
      EXPECT_LT(a.info->hero.num, b.info->hero.num);
    else
      EXPECT_EQ(a.owner, OwnerPlayer) << "own units first";
  }
  // Opening the menu selects the first row, marks it alone and starts on the legend tab.
  EXPECT_EQ(view.nowSelectHero.Get(), rows[0]->unit.Get());
  EXPECT_TRUE(rows[0]->selectMask->activeSelf());
  EXPECT_FALSE(rows[1]->selectMask->activeSelf());
  EXPECT_TRUE(view.subInfo->isOn());
  EXPECT_EQ(ShownView(view), InfoViewUI::kSubMenuTypeLegend);
  RunFrames(1);
  for (const std::string& problem : TextLayoutProblems(*view.gameObject())) ADD_FAILURE() << problem;
  InfoScreenshot("infoview");
}

TEST_F(InfoViewTest, TheEnemyListIsByGeneralNumberAndShowsNoCounts) {
  InfoViewUI& view = OpenMenu(true);
  std::vector<HeroInfoItemUI*> rows = Rows(view);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_LT(rows[0]->unit->info->hero.num, rows[1]->unit->info->hero.num);
  EXPECT_EQ(view.subInfoViewUI->tuichuTitle->text, "");
}

TEST_F(InfoViewTest, TheHeaderShowsTheUnitAndItsStatusLine) {
  Unit& unit = *Map()->playerUnits.at(0);
  unit.info->charState = CharState{};
  InfoViewUI& view = OpenMenu(false);
  // The list is sorted, so the selected unit need not be the player's unit at index 0. The states
  // below are therefore set on the unit the view really shows.
  Unit* shown = view.nowSelectHero.Get();
  ASSERT_NE(shown, nullptr);
  const InfoComponent& general = *shown->info;
  EXPECT_EQ(view.heroName->text, UITools::GetText(general.hero.name));
  EXPECT_EQ(view.lv->text, UITools::GetText(4, {std::to_string(general.level)}));
  EXPECT_EQ(view.hpNum->text, std::to_string(general.currentHPV) + "/" + std::to_string(general.maxHP));
  EXPECT_EQ(view.expNum->text, std::to_string(general.currentExp) + "/100");

  shown->info->charState = CharState{};
  view.Refresh();
  EXPECT_EQ(view.state->text, UITools::GetText(17));
  // Poison adds text 19 and the attack buff text 24, joined by a comma without a space. Only
  // attack turns green, in both stat views; move stays white.
  shown->info->charState = CharState{.poison = 1, .buffAttack = 1};
  view.Refresh();
  EXPECT_EQ(view.state->text, UITools::GetText(19) + "," + UITools::GetText(24));
  EXPECT_EQ(view.abilityViewUI->stats.gongjiNum->color, kGreen);
  EXPECT_EQ(view.subInfoViewUI->stats.gongjiNum->color, kGreen);
  EXPECT_EQ(view.subInfoViewUI->stats.yidongNum->color, kWhite);
  // Clearing the state must bring the colour back to white, so Refresh has to set it each time and
  // not only when a buff exists.
  shown->info->charState = CharState{};
  view.Refresh();
  EXPECT_EQ(view.abilityViewUI->stats.gongjiNum->color, kWhite);
}

TEST_F(InfoViewTest, EachTabShowsOnlyItsViewAndEachOpeningStartsAgain) {
  InfoViewUI& view = OpenMenu(false);
  view.skill->SetIsOn(true);
  EXPECT_EQ(ShownView(view), InfoViewUI::kSubMenuTypeMagic);
  EXPECT_EQ(view.curType, InfoViewUI::kSubMenuTypeMagic);
  view.arms->SetIsOn(true);
  EXPECT_EQ(ShownView(view), InfoViewUI::kSubMenuTypeTeam);
  view.equip->SetIsOn(true);
  EXPECT_EQ(ShownView(view), InfoViewUI::kSubMenuTypeEquipment);
  // Called while the equipment tab is showing: a new display returns to the legend tab, and its
  // toggle must agree. The argument false chooses the player's side, true the enemy's.
  view.Display({UIArg(false)});
  EXPECT_EQ(view.curType, InfoViewUI::kSubMenuTypeLegend);
  EXPECT_EQ(ShownView(view), InfoViewUI::kSubMenuTypeLegend);
  EXPECT_TRUE(view.subInfo->isOn());
}

TEST_F(InfoViewTest, ARowSelectsItsUnitOnlyWhileTheMenuIsShown) {
  InfoViewUI& view = OpenMenu(false);
  // A tab other than the first is chosen, so that a selection which reset the tab would be
  // noticed.
  view.ability->SetIsOn(true);
  std::vector<HeroInfoItemUI*> rows = Rows(view);
  ASSERT_GE(rows.size(), 2u);
  rows[1]->select->onClick.Invoke();
  EXPECT_EQ(view.nowSelectHero.Get(), rows[1]->unit.Get());
  EXPECT_EQ(view.curType, InfoViewUI::kSubMenuTypeAbility) << "the tab stays";
  EXPECT_TRUE(rows[1]->selectMask->activeSelf());
  EXPECT_FALSE(rows[0]->selectMask->activeSelf());

  // With the menu's object inactive, a row's click must leave the selection at row 1.
  Manager().GetUI(kBattleInfoMenuUIPath)->gameObject()->SetActive(false);
  rows[0]->select->onClick.Invoke();
  EXPECT_EQ(view.nowSelectHero.Get(), rows[1]->unit.Get());
}

// With nobody selected, asking for the magic tab changes neither curType nor the visible view. The
// closing Refresh has no expectation; it only has to get through with a null selection.
TEST_F(InfoViewTest, WithoutASelectedUnitTheTabsChangeNothing) {
  InfoViewUI& view = OpenMenu(false);
  view.nowSelectHero = nullptr;
  view.ShowSubView(InfoViewUI::kSubMenuTypeMagic, true);
  EXPECT_EQ(view.curType, InfoViewUI::kSubMenuTypeLegend);
  EXPECT_EQ(ShownView(view), InfoViewUI::kSubMenuTypeLegend);
  view.Refresh();
}

TEST_F(InfoViewTest, TheListIsOrderedByOwnerThenNumberNotByPlace) {
  // Makes a unit apart from the battle's lists, with info built from the hero table. The row is
  // dereferenced at once, so the numbers used must exist in the table.
  auto unitOf = [](int heroNum, int owner) {
    const HeroData* row = DataCache::GetInstance().HeroWithNum(heroNum);
    Unit* unit = engine::CreateGameObject("listed " + std::to_string(heroNum))->AddComponent<Unit>();
    unit->info = std::make_shared<InfoComponent>(*row);
    unit->owner = owner;
    return unit;
  };
  const std::vector<Unit*> own = {unitOf(5, OwnerPlayer), unitOf(2, OwnerPlayer)};
  const std::vector<Unit*> friends = {unitOf(3, OwnerFriend), unitOf(1, OwnerFriend)};
  const std::vector<Unit*> enemies = {unitOf(7, OwnerEnemy), unitOf(4, OwnerEnemy)};
  auto numbers = [](const std::vector<Unit*>& units) {
    std::vector<int> shown;
    for (const Unit* unit : units) shown.push_back(unit->info->hero.num);
    return shown;
  };
  // Own units 5, 2 become 2, 5 and friends 3, 1 become 1, 3, giving 2, 5, 1, 3. That 5 stands
  // before 1 shows owner counts before number. With true only the enemies are listed.
  EXPECT_EQ(numbers(InfoUnitOrder(own, friends, enemies, false)), (std::vector<int>{2, 5, 1, 3}));
  EXPECT_EQ(numbers(InfoUnitOrder(own, friends, enemies, true)), (std::vector<int>{4, 7}));
}

TEST_F(InfoViewTest, AnEmptySideSelectsNobodyAndShowsNothingOfTheOtherSide) {
  InfoViewUI& view = OpenMenu(false);
  // Moving to the skill tab with a filled header first gives the empty side something to clear.
  view.skill->SetIsOn(true);
  ASSERT_FALSE(view.heroName->text.empty());
  // A copy, not a reference, because the map's list is emptied next and refilled from it later.
  const UnitList enemies = Map()->enemyUnits;
  Map()->enemyUnits.clear();
  view.Display({UIArg(true)});
  // Refresh runs after Display to show that it does not bring back the earlier unit's texts.
  view.Refresh();
  EXPECT_EQ(view.nowSelectHero.Get(), nullptr);
  EXPECT_TRUE(Rows(view).empty());
  for (engine::Text* text : {view.heroName.Get(), view.lv.Get(), view.type.Get(), view.hpNum.Get(), view.mpNum.Get(),
                             view.expNum.Get(), view.state.Get()})
    EXPECT_EQ(text->text, "") << text->gameObject()->name();
  EXPECT_FLOAT_EQ(view.hp->value(), 0);
  // With no selection all five tab views are hidden, unlike the usual state where exactly one is
  // active.
  for (engine::Component* shown : Views(view)) EXPECT_FALSE(shown->gameObject()->activeSelf()) << shown->TypeName();
  // The side filled again shows its first unit.
  Map()->enemyUnits = enemies;
  // The refilled side opens on the legend tab, not on the skill tab used before the side was
  // empty.
  view.Display({UIArg(true)});
  EXPECT_NE(view.nowSelectHero.Get(), nullptr);
  EXPECT_EQ(ShownView(view), InfoViewUI::kSubMenuTypeLegend);
}

}  // namespace

#endif
