// The abilities and biography tabs under a small host including their real templates: labels,
// the current stats, the base stats in text and on the chart, and the counts shown only for the
// player's generals.
#include <string>
#include <vector>

#include "battle/GameLayer.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/AbilityViewUI.h"
#include "screens/battle/ArmsViewUI.h"
#include "screens/battle/SubInfoViewUI.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/TextLayoutChecks.h"
#include "tests/screens/battle/InfoScreenshot.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Tests the abilities, biography and troop views side by side under one host with their real
// templates. SetUp starts a battle, adds an enemy and opens the host; each test then changes a
// unit's data and calls Show on the views directly. Texts and Current turn widgets and stats into
// string lists in one shared stat order, so whole views are compared at once.
constexpr const char* kStatHostUIPath = "Prefab/UI/StatViewsHostUI";

// Attaches and initialises the three views but does not override OnDisplay, so their contents come
// from the tests' own Show calls.
class StatViewsHostUI : public UIBase {
 public:
  engine::Ref<SubInfoViewUI> subInfoViewUI;
  engine::Ref<AbilityViewUI> abilityViewUI;
  engine::Ref<ArmsViewUI> armsViewUI;

  void AutoGetComponents() override {
    auto& behaviours = ILRBehaviourManager::Instance();
    subInfoViewUI = behaviours.AddComponent<SubInfoViewUI>(AcquireGameObject("SubInfoViewUI"));
    abilityViewUI = behaviours.AddComponent<AbilityViewUI>(AcquireGameObject("AbilityViewUI"));
    armsViewUI = behaviours.AddComponent<ArmsViewUI>(AcquireGameObject("ArmsViewUI"));
    if (armsViewUI) armsViewUI->AutoGetComponents();
    if (subInfoViewUI) subInfoViewUI->AutoGetComponents();
    if (abilityViewUI) abilityViewUI->AutoGetComponents();
  }
  void OnInit() override {
    if (subInfoViewUI) subInfoViewUI->Init();
    if (abilityViewUI) abilityViewUI->Init();
    if (armsViewUI) armsViewUI->Init();
  }
  void Events() override {}
  void Refresh() override {}
};

class InfoStatViewsTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ASSERT_TRUE(StartBattle(0));
    // Supplies the enemy unit that the test for other sides shows.
    Map()->LoadAIUnitsWithUnitsDic({UnitData{.coordY = 7, .coordX = 12, .unitNum = 20}}, OwnerEnemy);
    // The first two views stand 290 to the left and right of the centre, so both can be active in
    // one layout check. The third starts inactive and is swapped in by its own test.
    assets->Add(kStatHostUIPath, R"({
      "name": "StatViewsHostUI",
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "children": [{"include": "Prefab/UI/Views/SubInfoViewUI", "rect": {"anchoredPosition": [-290, 0]}},
                   {"include": "Prefab/UI/Views/AbilityViewUI", "rect": {"anchoredPosition": [290, 0]}},
                   {"include": "Prefab/UI/Views/ArmsViewUI", "active": false}]
    })");
    UIManager::RegisterUIClass<StatViewsHostUI>("StatViewsHostUI");
    host = Open<StatViewsHostUI>(kStatHostUIPath);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->subInfoViewUI.Get(), nullptr);
    ASSERT_NE(host->abilityViewUI.Get(), nullptr);
  }
  // A null widget becomes a marker text, so it appears as a mismatch at its position in the list.
  static std::vector<std::string> Texts(const std::array<engine::Text*, kStatCount>& texts) {
    std::vector<std::string> shown;
    for (engine::Text* text : texts) shown.push_back(text ? text->text : "<missing>");
    return shown;
  }
  // The order is attack, willpower, morale, defence, erupt, move. It has to match the order of
  // Labels and Values, since the lists are compared position by position.
  static std::vector<std::string> Current(const InfoComponent& info) {
    return {std::to_string(info.AbilityCurAttack()), std::to_string(info.AbilityCurWillpower()),
            std::to_string(info.AbilityCurMorale()), std::to_string(info.AbilityCurDefend()),
            std::to_string(info.AbilityCurErupt()),  std::to_string(info.AbilityCurMove())};
  }
  StatViewsHostUI* host = nullptr;
};

TEST_F(InfoStatViewsTest, BothViewsLabelAndShowTheCurrentStats) {
  Unit& unit = *Map()->playerUnits.at(0);
  // The buff is set before Show, and the expected values are read from the same component
  // afterwards, so the test needs no fixed stat numbers.
  unit.info->charState.buffAttack = 2;
  host->abilityViewUI->Show(*unit.info);
  host->subInfoViewUI->Show(unit);
  const std::vector<std::string> labels = {UITools::GetText(53), UITools::GetText(54), UITools::GetText(55),
                                           UITools::GetText(56), UITools::GetText(57), UITools::GetText(58)};
  // Both views hold the same kind of stat block, so one set of expected labels and values serves
  // for the two.
  for (InfoStatTexts* stats : {&host->abilityViewUI->stats, &host->subInfoViewUI->stats}) {
    EXPECT_EQ(Texts(stats->Labels()), labels);
    EXPECT_EQ(Texts(stats->Values()), Current(*unit.info));
  }
  RunFrames(1);
  for (const std::string& problem : TextLayoutProblems(*host->gameObject())) ADD_FAILURE() << problem;
  InfoScreenshot("stats");
}

// The chart takes luck, command, intelligence, agile, force: 53, 64, 72, 85, 91. The text lines
// follow another order. All five values differ, so two swapped stats would fail the comparison.
TEST_F(InfoStatViewsTest, TheBiographyShowsBaseStatsOnTheChartInItsOrder) {
  Unit& unit = *Map()->playerUnits.at(0);
  // This is a reference into the unit's own info, so the assignments below change what Show reads.
  HeroInfoData& hero = unit.info->hero;
  hero.force = 91;
  hero.intelligence = 72;
  hero.luck = 53;
  hero.command = 64;
  hero.agile = 85;
  // The two counts fill text 51 in this order, fights first and exits second, giving the arguments
  // "4" and "1".
  unit.info->fightNum = 4;
  unit.info->exitNum = 1;
  SubInfoViewUI& view = *host->subInfoViewUI;
  view.Show(unit);
  EXPECT_EQ(view.wuli->text, UITools::GetText(46) + " 91");
  EXPECT_EQ(view.zhili->text, UITools::GetText(47) + " 72");
  EXPECT_EQ(view.yunqi->text, UITools::GetText(48) + " 53");
  EXPECT_EQ(view.tongshuai->text, UITools::GetText(49) + " 64");
  EXPECT_EQ(view.minjie->text, UITools::GetText(50) + " 85");
  EXPECT_EQ(view.wuweitui->element, (std::vector<float>{53, 64, 72, 85, 91}));
  EXPECT_EQ(view.tuichuTitle->text, UITools::GetText(51, {"4", "1"}));
  EXPECT_EQ(view.liezhuan->text, UITools::GetText(hero.dspt));
  EXPECT_EQ(view.liezhuanTitle->text, UITools::GetText(52));
}

// A player's unit is shown first so that the title has text. The enemy must then clear it in the
// same view, not just leave it unset.
TEST_F(InfoStatViewsTest, OtherSidesShowNoCounts) {
  SubInfoViewUI& view = *host->subInfoViewUI;
  view.Show(*Map()->playerUnits.at(0));
  ASSERT_FALSE(view.tuichuTitle->text.empty());
  view.Show(*Map()->enemyUnits.at(0));
  EXPECT_EQ(view.tuichuTitle->text, "");
}

TEST_F(InfoStatViewsTest, TheTroopTabShowsGradesMoveKindsAndRange) {
  Unit& unit = *Map()->playerUnits.at(0);
  // The unit's troop pointer is redirected to a local copy, which leaves the shared troop data
  // untouched. It must be put back before the function ends, or the unit would point at a dead
  // local.
  const TeamData* original = unit.info->team;
  TeamData troop = *original;
  troop.attack = 4;
  troop.defend = 1;
  troop.willpower = 2;
  troop.morale = 3;
  troop.erupt = 7;
  troop.move = 5;
  unit.info->team = &troop;
  ArmsViewUI& view = *host->armsViewUI;
  view.Show(unit);
  // In stat order the values are 4, 2, 3, 1, 7 and 5. The grades are C for 1, B for 2, A for 3 and
  // S for 4; 7 has no grade and reads "Error", while move stays a plain number.
  EXPECT_EQ(Texts(view.stats.Values()), (std::vector<std::string>{"S", "B", "A", "C", "Error", "5"}));
  EXPECT_EQ(Texts(view.stats.Labels())[0], UITools::GetText(53));
  EXPECT_EQ(view.bingzhong->text, UITools::GetText(troop.dspt));
  EXPECT_EQ(view.weapon->text, DataCache::GetInstance().StringByWeaponType(troop.weaponType, 0));
  EXPECT_EQ(view.arm->text, DataCache::GetInstance().StringByArmorType(troop.armorType, 0));
  // The picture's number is the unit's attack range, so it comes from the info component and not
  // from a widget of the view.
  EXPECT_EQ(view.fanweiIcon->sprite ? view.fanweiIcon->sprite->name : "",
            "Image/Others/HitEffArea/HitArea" + std::to_string(unit.info->AttackRange()));
  EXPECT_EQ(view.icon->sprite ? view.icon->sprite->name : "",
            "Image/UnitAnim/Unit" + std::to_string(unit.GetNumSAnim()) + "/MOV-1");
  EXPECT_EQ(view.type->text, UITools::GetText(61));
  // Show filled the view while it was inactive. It is now made the only active one of the three,
  // so the layout check and the picture do not mix it with the others.
  view.gameObject()->SetActive(true);
  host->subInfoViewUI->gameObject()->SetActive(false);
  host->abilityViewUI->gameObject()->SetActive(false);
  RunFrames(1);
  for (const std::string& problem : TextLayoutProblems(*host->gameObject())) ADD_FAILURE() << problem;
  InfoScreenshot("arms");
  // No fatal assertion stands between the redirect and this line, so a failed expectation still
  // reaches the restore.
  unit.info->team = original;
}

}  // namespace

#endif
