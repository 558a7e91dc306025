// The hero view and the fruit pop-up inside the preparation menu, on the demo tables: the
// generals' order and selection, the sheet, the pages, the slot and fruit buttons, and what
// feeding a fruit changes.
// With HERO_SCREENSHOT set to a file, the hero view is drawn offscreen into that PNG, its troop and
// strategy pages into the same name + ".troop.png" and ".skill.png", and the fruit pop-up into
// ".guo.png".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/InfoSkillItemUI.h"
#include "screens/prepare/ChangeEquipUI.h"
#include "screens/prepare/FightReadyUI.h"
#include "screens/prepare/HeroViewRules.h"
#include "screens/prepare/ReadyHeroInfoItemUI.h"
#include "screens/prepare/ReadyViewUI.h"
#include "screens/prepare/UseGuoUI.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/Screenshot.h"
#include "tests/screens/TextLayoutChecks.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Number of the consumable that raises force. The feeding test also relies on its table row adding
// exactly 1.
constexpr int kForceFruit = 11;

// Gives each test a new game with a party of three and no consumables, plus helpers that press the
// real buttons and read back what is on screen. Rows and panels can exist while hidden, so the
// helpers that collect them look at the active state as well as at existence.
class ReadyViewTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    NewGame(0, {});
    // The party is heroes 9, 5 and 2, in that order in the roster.
    for (const std::shared_ptr<InfoComponent>& general : Data().unitInfos) general->isPlayer = false;
    // The view has to sort by hero number. With the roster turned round, a view that merely kept
    // roster order would list 9, 5, 2 and fail the order test.
    std::reverse(Data().unitInfos.begin(), Data().unitInfos.end());
    for (int hero : {5, 2, 9}) {
      // The fatal assertion leaves SetUp before a general missing from the roster is dereferenced.
      ASSERT_NE(General(hero), nullptr);
      General(hero)->isPlayer = true;
    }
    // Starting without stacks lets the tests state exact counts, such as "X 1" after one fruit is
    // given.
    Bag::GetInstance().sundriesUnits.clear();
  }

  static std::shared_ptr<InfoComponent> General(int hero) { return Data().UnitInfoWithNum(hero); }

  // Opens the menu (or shows it again), which shows the hero tab.
  static ReadyViewUI& ShowHeroView() {
    // Closing first turns each call into a new showing, so the host's OnDisplay closes and
    // displays the hero view again. Tests use this to check what a reopening resets, and go on
    // using the view reference they got from the earlier call.
    Manager().CloseAllUI();
    auto* host = OpenPop<FightReadyUI>(kFightReadyUIPath);
    EXPECT_TRUE(host && host->readyViewUI);
    return *host->readyViewUI.Get();
  }
  static std::vector<ReadyHeroInfoItemUI*> ShownRows(const ReadyViewUI& view) {
    std::vector<ReadyHeroInfoItemUI*> rows;
    // The pool's list also holds rows that are not in use, so a row counts only when its object is
    // active. The order of the list is kept, which lets tests address rows by position.
    for (UIBaseItem* item : view.itemPool->GetItemList())
      if (auto* row = dynamic_cast<ReadyHeroInfoItemUI*>(item); row && row->gameObject()->activeSelf())
        rows.push_back(row);
    return rows;
  }
  // Reads the selection from the rows' masks and not from nowSelectHero, so tests can compare the
  // two. A result with more than one number means an old highlight was left on.
  static std::vector<int> Highlighted(const ReadyViewUI& view) {
    std::vector<int> heroes;
    for (ReadyHeroInfoItemUI* row : ShownRows(view))
      if (row->selectMask->activeSelf()) heroes.push_back(row->unit->hero.num);
    return heroes;
  }
  // Which of the attributes page, the troop page and the strategy list are shown.
  static std::array<bool, 3> Pages(const ReadyViewUI& view) {
    // The pages exclude one another, so a correct state has a single true; comparing all three
    // catches a page left open under another.
    return {view.allInfo->activeSelf(), view.bingInfo->activeSelf(), view.unitSkillSr->gameObject()->activeSelf()};
  }
  static std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    return image.Get() && image->sprite ? image->sprite->name : "<none>";
  }
  template <class T>
  static T* OpenPanel(const char* path) {
    // Null covers three cases: no panel under this path, a panel of another class, and a panel
    // that exists but is hidden. Tests that need to look at a hidden panel have to ask the manager
    // themselves.
    auto* panel = dynamic_cast<T*>(Manager().GetUI(path));
    return panel && panel->gameObject()->activeSelf() ? panel : nullptr;
  }
  // Goes through the button and not through the manager, so a null result means that the press
  // left no fruit pop-up showing.
  static UseGuoUI* OpenFruits(ReadyViewUI& view) {
    view.guo->onClick.Invoke();
    return OpenPanel<UseGuoUI>(kUseGuoUIPath);
  }
  // Gathers the abilities and both maxima into one list, so that two generals can be compared in a
  // single expectation.
  static std::vector<int> Abilities(const InfoComponent& general) {
    return {general.AbilityCurAttack(),
            general.AbilityCurWillpower(),
            general.AbilityCurMorale(),
            general.AbilityCurDefend(),
            general.AbilityCurErupt(),
            general.AbilityCurMove(),
            general.maxHP,
            general.maxMP};
  }
  static void GiveFruits(int number, int count) { Bag::GetInstance().AddSundry(Data().SundryWithNum(number), count); }
};

TEST_F(ReadyViewTest, GeneralsAreListedByHeroNumberAndTheFirstIsSelectedAtEachShowing) {
  ReadyViewUI& view = ShowHeroView();
  std::vector<int> listed;
  for (ReadyHeroInfoItemUI* row : ShownRows(view)) {
    listed.push_back(row->unit->hero.num);
    EXPECT_EQ(row->heroName->text, UITools::GetText(row->unit->hero.name));
    EXPECT_EQ(SpriteOf(row->icon), "Image/Others/Head/Head" + std::to_string(row->unit->hero.numHead));
  }
  EXPECT_EQ(listed, (std::vector<int>{2, 5, 9}));
  // Only three rows are shown, yet the pool's list has its full fixed size: unused rows stay in
  // it, hidden.
  EXPECT_EQ(view.itemPool->GetItemList().size(), static_cast<size_t>(ReadyViewUI::kPooledRows));
  EXPECT_EQ(view.nowSelectHero, General(2));
  EXPECT_EQ(Highlighted(view), std::vector<int>{2});
  EXPECT_EQ(view.heroName->text, UITools::GetText(General(2)->hero.name));
  EXPECT_EQ(Pages(view), (std::array<bool, 3>{true, false, false}));

  // Another general and another page, then the tab shown again: the first general on the
  // attributes page.
  ShownRows(view)[2]->select->onClick.Invoke();
  // Both the selection and the page are moved away from their defaults first; otherwise the checks
  // after the reopening would pass even if nothing were reset.
  view.skill->SetIsOn(true);
  ShowHeroView();
  EXPECT_EQ(view.nowSelectHero, General(2));
  EXPECT_EQ(Highlighted(view), std::vector<int>{2});
  EXPECT_EQ(Pages(view), (std::array<bool, 3>{true, false, false}));
  EXPECT_TRUE(view.attributeTab->isOn());
}

TEST_F(ReadyViewTest, TheSheetShowsTheGeneralsPointsStatsTroopAndStrategies) {
  InfoComponent& general = *General(2);
  general.currentExp = 37;
  // Integer division drops the half: a maximum of 75 would give 37, the text "37/75" and a fill of
  // 37/75. The expected fill below therefore divides the truncated half and does not assume 0.5.
  general.currentHPV = general.maxHP / 2;
  ReadyViewUI& view = ShowHeroView();
  EXPECT_FLOAT_EQ(view.exp->value(), 0.37f);
  EXPECT_EQ(view.expNum->text, "37/100");
  EXPECT_FLOAT_EQ(view.hp->value(), static_cast<float>(general.maxHP / 2) / static_cast<float>(general.maxHP));
  EXPECT_EQ(view.hpNum->text, std::to_string(general.maxHP / 2) + "/" + std::to_string(general.maxHP));
  EXPECT_EQ(view.mpNum->text, std::to_string(general.currentMP) + "/" + std::to_string(general.maxMP));
  EXPECT_EQ(view.hpTxt->text, UITools::GetText(109));

  const std::string level = UITools::GetText(4, {std::to_string(general.level)});
  EXPECT_EQ(view.lv->text, level);
  // The troop's expected texts are all read from this record, so the test stops here if the
  // general has none.
  ASSERT_NE(general.team, nullptr);
  const TeamData& team = *general.team;
  EXPECT_EQ(view.type->text, level + "  " + UITools::GetText(team.name));
  EXPECT_EQ(view.weapon->text, Data().StringByWeaponType(team.weaponType, 1));
  EXPECT_EQ(view.arm->text, Data().StringByArmorType(team.armorType, 1));

  EXPECT_EQ(view.allInfoStats.gongjiNum->text, std::to_string(general.AbilityCurAttack()));
  EXPECT_EQ(view.allInfoStats.yidongNum->text, std::to_string(general.AbilityCurMove()));
  EXPECT_EQ(view.allInfoStats.gongji->text, UITools::GetText(53));
  const HeroInfoData& hero = general.hero;
  EXPECT_EQ(view.wuli->text, UITools::GetText(46) + " " + std::to_string(hero.force));
  EXPECT_EQ(view.yunqi->text, UITools::GetText(48) + " " + std::to_string(hero.luck));
  // The chart takes its corners in the order luck, command, intelligence, agile, force, which
  // differs from the order of the fruit buttons. Force is thus element 4, the index the feeding
  // test uses.
  EXPECT_EQ(view.wuweitui->element,
            (std::vector<float>{static_cast<float>(hero.luck), static_cast<float>(hero.command),
                                static_cast<float>(hero.intelligence), static_cast<float>(hero.agile),
                                static_cast<float>(hero.force)}));

  EXPECT_EQ(view.bgongjiNum->text, DataCache::StringByAbilityLevel(team.attack));
  EXPECT_EQ(view.bfangyuNum->text, DataCache::StringByAbilityLevel(team.defend));
  EXPECT_EQ(view.byidongNum->text, std::to_string(team.move));
  EXPECT_EQ(view.bbaofa->text, UITools::GetText(57));
  EXPECT_EQ(view.bingdes->text, UITools::GetText(team.dspt));
  EXPECT_EQ(SpriteOf(view.icon), "Image/UnitAnim/Unit" + std::to_string(hero.numSAnim) + "/MOV-1");
  EXPECT_EQ(SpriteOf(view.atkicon), "Image/Others/HitEffArea/HitArea" + std::to_string(general.AttackRange()));

  // The rows are compared with the general's list by pointer and in order, so a missing, extra,
  // repeated or swapped strategy fails.
  const std::vector<const MagicData*> magics = general.GetMagicDatas();
  std::vector<const MagicData*> rows;
  for (UIBaseItem* item : view.skillItemPool->GetItemList())
    if (auto* row = dynamic_cast<InfoSkillItemUI*>(item); row && row->gameObject()->activeSelf())
      rows.push_back(row->magicData);
  EXPECT_EQ(rows, magics);
}

TEST_F(ReadyViewTest, ABarWithoutAMaximumStandsEmpty) {
  InfoComponent& general = *General(2);
  general.maxMP = 0;
  general.currentMP = 0;
  ReadyViewUI& view = ShowHeroView();
  // Dividing zero by zero as floats gives NaN, which is equal to nothing, so this exact comparison
  // also fails if the bar's value is computed without a check of the maximum.
  EXPECT_EQ(view.mp->value(), 0.0f);
  EXPECT_EQ(view.mpNum->text, "0/0");
}

TEST_F(ReadyViewTest, EquipmentSlotsShowTheirPiecesLevelsAndEmptySlots) {
  InfoComponent& general = *General(2);
  const EquipmentData* sword = Data().WeaponWithNum(0);
  const EquipmentData* armour = Data().ArmorWithNum(0);
  ASSERT_TRUE(sword && armour && sword->price > 0 && armour->price > 0);
  general.weapon = std::make_shared<EquipmentUnit>(sword);
  // Levels 3 and 2 take different paths: level 3 is shown with the fixed text 83, while level 2
  // goes into text 4 as its argument.
  general.weapon->level = 3;
  general.armor = std::make_shared<EquipmentUnit>(armour);
  general.armor->level = 2;
  general.assist = nullptr;
  ReadyViewUI& view = ShowHeroView();
  EXPECT_EQ(view.weaponName->text, UITools::GetText(sword->name));
  EXPECT_EQ(view.weaponLv->text, UITools::GetText(83));
  EXPECT_EQ(SpriteOf(view.weaponIcon), "Image/Others/Item/Item" + std::to_string(sword->numIcon));
  EXPECT_EQ(view.armorLv->text, UITools::GetText(4, {"2"}));
  EXPECT_EQ(view.assistName->text, UITools::GetText(38));
  EXPECT_EQ(view.assistLv->text, "");
  EXPECT_EQ(SpriteOf(view.assistIcon), "Image/Others/Item/Itemwu");
  EXPECT_EQ(view.weaponChange->text, UITools::GetText(112));

  // A change made elsewhere shows with the menu's refresh.
  general.weapon = nullptr;
  // The slot was emptied on the general directly, so the view learns of it only by reading him
  // again. The refresh reaches it through the host's Refresh, and the empty slot falls back to
  // text 38.
  Manager().RefreshActiveUI();
  EXPECT_EQ(view.weaponName->text, UITools::GetText(38));
}

TEST_F(ReadyViewTest, SlotButtonsOpenTheChangePopUpWithTheGeneralAndTheSlot) {
  ReadyViewUI& view = ShowHeroView();
  // The second row is hero 5. Using a general other than the default one shows that the pop-up
  // gets the current selection and not simply the first of the list.
  ShownRows(view)[1]->select->onClick.Invoke();
  const std::array<std::pair<engine::Button*, kItemType>, 3> slots = {
      {{view.weaponShow.Get(), kTypeWeapon}, {view.armorShow.Get(), kTypeArmor}, {view.assistShow.Get(), kTypeAssist}}};
  for (const auto& [button, slot] : slots) {
    button->onClick.Invoke();
    ChangeEquipUI* change = OpenPanel<ChangeEquipUI>(kChangeEquipUIPath);
    ASSERT_NE(change, nullptr) << slot;
    EXPECT_EQ(change->nowHero, General(5).get()) << slot;
    EXPECT_EQ(change->currentItemType, slot);
    // The pop-up is closed in each pass, so the next pass can find it active only if its own
    // button opened it.
    change->Close();
  }
  // Taking the weapon off in the pop-up shows on the sheet at once.
  ASSERT_NE(General(5)->weapon, nullptr);
  // The sheet is not refreshed by the test after this point: the change to the empty-slot text has
  // to come from the pop-up's own action. Hero 5 must start with a weapon, or that text would
  // prove nothing.
  view.weaponShow->onClick.Invoke();
  ChangeEquipUI* change = OpenPanel<ChangeEquipUI>(kChangeEquipUIPath);
  ASSERT_NE(change, nullptr);
  change->unEq->onClick.Invoke();
  EXPECT_EQ(General(5)->weapon, nullptr);
  EXPECT_EQ(view.weaponName->text, UITools::GetText(38));
}

TEST_F(ReadyViewTest, ARowTapMovesTheSelectionAndKeepsThePage) {
  ReadyViewUI& view = ShowHeroView();
  view.bingzhong->SetIsOn(true);
  EXPECT_EQ(Pages(view), (std::array<bool, 3>{false, true, false}));
  // Tapped while the troop page is open, since a tap that fell back to the attributes page would
  // go unnoticed there.
  ShownRows(view)[2]->select->onClick.Invoke();
  EXPECT_EQ(view.nowSelectHero, General(9));
  EXPECT_EQ(Highlighted(view), std::vector<int>{9});
  EXPECT_EQ(view.heroName->text, UITools::GetText(General(9)->hero.name));
  EXPECT_EQ(Pages(view), (std::array<bool, 3>{false, true, false}));
  view.skill->SetIsOn(true);
  EXPECT_EQ(Pages(view), (std::array<bool, 3>{false, false, true}));
  view.attributeTab->SetIsOn(true);
  EXPECT_EQ(Pages(view), (std::array<bool, 3>{true, false, false}));

  // A row acts only while the menu is open.
  ReadyHeroInfoItemUI* first = ShownRows(view)[0];
  // Only the menu's object is switched off, so the row pointer taken above can still be pressed.
  // Had the press counted, the selection would have moved from hero 9 to hero 2.
  Manager().GetUI(kFightReadyUIPath)->gameObject()->SetActive(false);
  first->select->onClick.Invoke();
  EXPECT_EQ(view.nowSelectHero, General(9));
}

TEST_F(ReadyViewTest, WithoutGeneralsNothingIsSelectedAndTheButtonsDoNothing) {
  ReadyViewUI& view = ShowHeroView();
  // The first showing fills the sheet with a general's name. Once the party is empty the sheet is
  // not cleared, so this same text has to remain, both after the reopening and after a refresh.
  const std::string shownName = view.heroName->text;
  for (const std::shared_ptr<InfoComponent>& general : Data().unitInfos) general->isPlayer = false;
  // With a fruit in the bag, the pop-up's failure to open can be put down to the missing general
  // and not to an empty stock.
  GiveFruits(kForceFruit, 1);
  ShowHeroView();
  EXPECT_EQ(view.nowSelectHero, nullptr);
  EXPECT_TRUE(ShownRows(view).empty());
  EXPECT_EQ(view.heroName->text, shownName);
  for (engine::Button* button : {view.weaponShow.Get(), view.armorShow.Get(), view.assistShow.Get()}) {
    button->onClick.Invoke();
    EXPECT_EQ(OpenPanel<ChangeEquipUI>(kChangeEquipUIPath), nullptr);
  }
  EXPECT_EQ(OpenFruits(view), nullptr);
  // A refresh with nothing selected takes another path than a showing, and it too has to cope with
  // the null selection.
  Manager().RefreshActiveUI();
  EXPECT_EQ(view.heroName->text, shownName);
}

TEST_F(ReadyViewTest, AForceFruitRaisesForceAtOnceAndTheSheetAfterClosing) {
  GiveFruits(kForceFruit, 1);
  const EquipmentData* fruit = Data().SundryWithNum(kForceFruit);
  ASSERT_NE(fruit, nullptr);
  // The expected gains of exactly 1 rest on this table value, so a change in the table is reported
  // here and not as a wrong sum further down.
  ASSERT_EQ(fruit->valueEffect, 1);
  InfoComponent& general = *General(2);
  const int force = general.hero.force;
  ReadyViewUI& view = ShowHeroView();
  UseGuoUI* fruits = OpenFruits(view);
  ASSERT_NE(fruits, nullptr);
  EXPECT_EQ(fruits->info, General(2));
  EXPECT_EQ(fruits->title->text, UITools::GetText(312));
  EXPECT_EQ(fruits->wbTxt->text, UITools::GetText(313));
  EXPECT_EQ(fruits->heroName->text, UITools::GetText(general.hero.name));
  EXPECT_EQ(fruits->wuliTxt->text, UITools::GetText(fruit->name));
  EXPECT_EQ(fruits->wnTxt->text, "X 1");
  // Only the force fruit is held, so its button is enabled while the one for intelligence, with a
  // count of zero, is not.
  EXPECT_TRUE(fruits->wuli->interactable);
  EXPECT_FALSE(fruits->zhili->interactable);
  EXPECT_EQ(fruits->wln->text, UITools::GetText(46) + " : " + std::to_string(force));

  fruits->wuli->onClick.Invoke();
  EXPECT_EQ(general.hero.force, force + 1);
  EXPECT_EQ(fruits->wln->text, UITools::GetText(46) + " : " + std::to_string(force + 1));
  EXPECT_EQ(fruits->wnTxt->text, "X 0");
  // The disabled button is only half of the protection. The click event is raised directly again
  // below, and the handler itself must then feed nothing.
  EXPECT_FALSE(fruits->wuli->interactable);
  EXPECT_EQ(Bag::GetInstance().SundryNum(fruit), 0);
  // Only the hero's own copy changes: the hero table keeps its value.
  EXPECT_EQ(Data().HeroWithNum(2)->force, force);
  // Pressed again with none held: nothing.
  fruits->wuli->onClick.Invoke();
  EXPECT_EQ(general.hero.force, force + 1);

  // While the pop-up is open the sheet behind it still has the old number; closing the pop-up is
  // what brings the sheet and its chart up to date.
  EXPECT_EQ(view.wuli->text, UITools::GetText(46) + " " + std::to_string(force));
  fruits->close->onClick.Invoke();
  EXPECT_FALSE(fruits->gameObject()->activeSelf());
  EXPECT_EQ(view.wuli->text, UITools::GetText(46) + " " + std::to_string(force + 1));
  EXPECT_EQ(view.wuweitui->element[4], static_cast<float>(force + 1));

  // A later game starts from the table again.
  NewGame(0, {});
  EXPECT_EQ(General(2)->hero.force, force);
}

TEST_F(ReadyViewTest, EachFruitRaisesItsOwnStatAndRecomputesTheAbilities) {
  // The game is not restarted between passes, so the same general keeps his earlier gains.
  // Expectations are therefore taken relative to the state at the start of each pass.
  for (const FruitKind& kind : kFruitKinds) {
    GiveFruits(kind.sundryNum, 1);
    InfoComponent& general = *General(2);
    // This must be a copy: a reference would follow the feeding and make every difference zero.
    const HeroInfoData before = general.hero;
    ReadyViewUI& view = ShowHeroView();
    UseGuoUI* fruits = OpenFruits(view);
    ASSERT_NE(fruits, nullptr);
    // The array is indexed with the numeric value of FruitStat, so its order has to match the
    // enumeration; a button out of place would feed the wrong fruit.
    std::array<engine::Button*, 5> buttons = {fruits->wuli.Get(), fruits->zhili.Get(), fruits->tongshuai.Get(),
                                              fruits->minjie.Get(), fruits->yunqi.Get()};
    buttons[static_cast<size_t>(kind.stat)]->onClick.Invoke();
    // Checks all five stats for each fruit. After the luck fruit, for example, luck must be 1
    // higher and the other four unchanged.
    for (const FruitKind& other : kFruitKinds)
      EXPECT_EQ(HeroStat(general.hero, other.stat), HeroStat(before, other.stat) + (other.stat == kind.stat ? 1 : 0))
          << "fruit " << kind.sundryNum << ", stat " << other.labelText;
    // The abilities follow the new stat (the general's maxima and abilities are recomputed).
    InfoComponent expected = general;
    // The recomputation runs on a copy that already has the new stat. If the feeding recomputed
    // the general's abilities, doing it once more changes nothing and the lists agree; if it did
    // not, the copy moves ahead of him.
    expected.RefreshAbility();
    EXPECT_EQ(Abilities(general), Abilities(expected)) << "fruit " << kind.sundryNum;
    fruits->Close();
  }
}

TEST_F(ReadyViewTest, AnUnknownHeroClosesTheFruitPopUpAtOnce) {
  GiveFruits(kForceFruit, 1);
  ShowHeroView();
  // The capture has to exist before the pop-up opens, because the unknown number is reported
  // during the opening.
  engine::LogCapture log;
  OpenPop<UseGuoUI>(kUseGuoUIPath, {UIArg(9999)});
  // Asked from the manager and not through OpenPanel, which gives null for the hidden panel this
  // test wants to inspect.
  auto* fruits = dynamic_cast<UseGuoUI*>(Manager().GetUI(kUseGuoUIPath));
  ASSERT_NE(fruits, nullptr);
  EXPECT_FALSE(fruits->gameObject()->activeSelf());
  EXPECT_EQ(fruits->info, nullptr);
  EXPECT_EQ(Manager().GetCurrentUIBase(), Manager().GetUI(kFightReadyUIPath));
  EXPECT_TRUE(log.Contains("9999")) << log.All();
  // Pressing a button of the closed pop-up, which has no general, must not use up a fruit: the
  // count stays at 1.
  fruits->wuli->onClick.Invoke();
  EXPECT_EQ(Bag::GetInstance().SundryNum(Data().SundryWithNum(kForceFruit)), 1);
}

TEST_F(ReadyViewTest, EveryPageAndThePopUpFitInBothTables) {
  const char* screenshot = std::getenv("HERO_SCREENSHOT");
  // Twelve of each fruit gives two-digit counts, which need more room than a single digit.
  for (const FruitKind& kind : kFruitKinds) GiveFruits(kind.sundryNum, 12);
  for (DataCache::Language language : {DataCache::zh, DataCache::zhtw}) {
    Data().SetLanguage(language);
    // The panels are released after the language change, so the ones checked below are built anew
    // with the new texts. The view and pop-up pointers are fetched again inside the loop for the
    // same reason.
    Manager().Release();
    for (int hero : {2, 5, 9}) {
      ReadyViewUI& view = ShowHeroView();
      for (ReadyHeroInfoItemUI* row : ShownRows(view))
        if (row->unit->hero.num == hero) row->select->onClick.Invoke();
      // Pictures are taken for one language and one hero only; further passes would write over the
      // same four files.
      const bool pictured = screenshot && language == DataCache::zh && hero == 2;
      // The attributes page comes last and has an empty suffix, so its picture gets the plain file
      // name and the sheet is back on that page when the fruit pop-up opens.
      for (auto [page, suffix] : {std::pair{view.bingzhong.Get(), ".troop.png"},
                                  std::pair{view.skill.Get(), ".skill.png"}, std::pair{view.attributeTab.Get(), ""}}) {
        page->SetIsOn(true);
        // Texts are measured after the page is switched on. The failures do not end the test, so
        // one run reports the problems of all pages, heroes and languages.
        for (const std::string& problem : TextLayoutProblems(*view.gameObject()))
          ADD_FAILURE() << "language " << language << ", hero " << hero << ": " << problem;
        if (pictured) RenderScreenshot(std::string(screenshot) + suffix);
      }
      UseGuoUI* fruits = OpenFruits(view);
      ASSERT_NE(fruits, nullptr);
      for (const std::string& problem : TextLayoutProblems(*fruits->gameObject()))
        ADD_FAILURE() << "language " << language << ", fruits of hero " << hero << ": " << problem;
      if (pictured) RenderScreenshot(std::string(screenshot) + ".guo.png");
      fruits->Close();
    }
  }
}

}  // namespace

#endif
