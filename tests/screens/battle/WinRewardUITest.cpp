// The victory rewards as the battle-win step opens and fills them: money, one row per item in list
// order through the reused row pool, the level shown by the item's kind and price, an entry no
// table knows left out, the row's details, and the close that finishes the step.
#include <algorithm>
#include <string>
#include <vector>

#include "drama/DramaPanelInterfaces.h"
#include "drama/DramaPanels.h"
#include "engine/Log.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/WinRewardItemUI.h"
#include "screens/battle/WinRewardUI.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/TextLayoutChecks.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// The item details pop-up of the equipment screens, as far as a reward row needs it: what it was
// opened with.
class RecordingEquipInfoUI : public UIBase {
 public:
  // Shared by every instance and by all tests in the process, so SetUp empties it before each
  // test, and a test that counts openings clears it again just before its click.
  static inline std::vector<UIArgs> openings;
  void Events() override {}
  void Refresh() override {}
  void OnDisplay(const UIArgs& obj) override { openings.push_back(obj); }
};

constexpr const char* kItemDetailsPath = "Prefab/UI/EquipInfoUI";
constexpr int kWeapon = 1, kArmour = 2, kAssist = 3, kConsumable = 0;
// A weapon of price 0, which has no highest level; the demo tables have none.
constexpr int kPricelessWeapon = 9000;

class WinRewardUITest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    RecordingEquipInfoUI::openings.clear();
    assets->Add(kItemDetailsPath, R"({"name": "EquipInfoUI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}})");
    UIManager::RegisterUIClass<RecordingEquipInfoUI>("EquipInfoUI");
    // A copy of weapon 0 with only its number and price changed, so the weapon 0 record in the
    // table keeps its own price for the other cases. Weapon 0 must exist, because the lookup is
    // dereferenced unchecked.
    EquipmentData priceless = *Data().WeaponWithNum(0);
    priceless.num = kPricelessWeapon;
    priceless.price = 0;
    Data().weaponDic.Add(priceless);
  }

  // Opened the way the battle-win step opens it.
  WinRewardUI* OpenRewards(UIBase** opened = nullptr) {
    // The opener returns the drama interface, and the cast reaches the concrete panel. Either a
    // failed opening or a panel of another class ends as null, which callers assert on before use.
    BattleRewardsPanel* panel = OpenDramaPanelAs<BattleRewardsPanel>(kWinRewardUIPath, {}, true, opened);
    return dynamic_cast<WinRewardUI*>(panel);
  }
  // Unused rows stay in the pool switched off, so the pool's size says nothing about what the
  // player sees. Filtering by each row's own active flag, in pool order, gives the visible rows
  // from top to bottom.
  static std::vector<WinRewardItemUI*> ShownRows(WinRewardUI& panel) {
    std::vector<WinRewardItemUI*> shown;
    for (const auto& row : panel.itemPool->itemList)
      if (row && row->gameObject()->activeSelf()) shown.push_back(dynamic_cast<WinRewardItemUI*>(row.Get()));
    return shown;
  }
  static std::vector<WinRewardData> Consumables(int count) {
    std::vector<WinRewardData> list;
    // Numbers run 0 to 8 and start again, so Consumables(12) ends with 0, 1, 2. Repeated items
    // must still get a row each.
    for (int i = 0; i < count; ++i) list.push_back({i % 9, kConsumable, 0});
    return list;
  }
};

TEST_F(WinRewardUITest, ShowsTheMoneyAndTitlesAndClosesOnceThroughEitherButton) {
  UIBase* opened = nullptr;
  WinRewardUI* panel = OpenRewards(&opened);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->title->text, UITools::GetText(163));
  EXPECT_EQ(panel->moneyTitle->text, UITools::GetText(164));
  EXPECT_EQ(panel->itemTitle->text, UITools::GetText(165));
  panel->SetMoney(1234);
  EXPECT_EQ(panel->moneyNum->text, "1234");

  for (engine::Button* button : {panel->close2.Get(), panel->close.Get()}) {
    ASSERT_NE(button, nullptr);
    int finished = 0;
    // The counter lives for one pass of the loop and the action holds a reference to it, so the
    // action must be used up before the pass ends. The second click below proves that it is.
    AddCloseAction(*opened, [&finished] { ++finished; });
    button->onClick.Invoke();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Invoke calls the listeners directly, without a hit test, so the click arrives although the
    // panel is already hidden.
    button->onClick.Invoke();
    EXPECT_EQ(finished, 1) << "the close action runs once";
    // Besides checking the cache, this leaves the panel open for the second button and refreshes
    // the pointer that the next close action is added to.
    ASSERT_EQ(OpenRewards(&opened), panel) << "the cached panel opens again";
  }
}

TEST_F(WinRewardUITest, RowsFollowTheListAndTheirPoolIsReused) {
  WinRewardUI* panel = OpenRewards();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->itemPool->itemList.size(), 10u) << "ten rows made in advance";
  // Two more than the rows made in advance, so the pool has to grow from 10 to 12 while it is
  // being filled.
  std::vector<WinRewardData> twelve = Consumables(12);
  panel->SetItemWithPlace(twelve);
  std::vector<WinRewardItemUI*> shown = ShownRows(*panel);
  ASSERT_EQ(shown.size(), 12u);
  EXPECT_EQ(panel->itemPool->itemList.size(), 12u);
  for (size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(shown[i]->nameTxt->text, UITools::GetText(Data().SundryWithNum(twelve[i].num)->name)) << i;

  panel->Close();
  panel = OpenRewards();
  // Three items after twelve: rows 3 to 11 still hold the earlier items and must be switched off,
  // or twelve rows would show again.
  panel->SetItemWithPlace(Consumables(3));
  EXPECT_EQ(ShownRows(*panel).size(), 3u);
  EXPECT_EQ(panel->itemPool->itemList.size(), 12u) << "the nine others hidden, not destroyed";
}

TEST_F(WinRewardUITest, ARowShowsItsItemAndItsLevelByKindAndPrice) {
  struct Case {
    int itemType, num, level;
    std::string levelText;
    int detailExperience;
  };
  const int pricedWeapon = 0;    // price above 0: highest level 3
  const int treasureArmour = 6;  // price below 0: highest level 9
  // The first four cases come in pairs, at the highest level and one below it. At the top the row
  // shows text 83 and hands 999 to the details; at level 2 of 3 it shows text 4 with the number
  // and hands over 0. A price of 0 has no top, so level 5 is shown as a plain number. Assists and
  // consumables show no level text.
  const std::vector<Case> cases = {
      {kWeapon, pricedWeapon, 3, UITools::GetText(83), 999},
      {kWeapon, pricedWeapon, 2, UITools::GetText(4, {"2"}), 0},
      {kArmour, treasureArmour, 9, UITools::GetText(83), 999},
      {kArmour, treasureArmour, 8, UITools::GetText(4, {"8"}), 0},
      {kWeapon, kPricelessWeapon, 5, UITools::GetText(4, {"5"}), 0},
      {kAssist, 1, 1, "", 0},
      {kConsumable, 1, 0, "", 0},
  };
  WinRewardUI* panel = OpenRewards();
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    std::string label = std::to_string(c.itemType) + "/" + std::to_string(c.num) + " level " + std::to_string(c.level);
    // The entry's order is number, kind, level, while Case lists the kind first. The panel stays
    // open between cases, so each fill must also replace what the previous case left in the row.
    panel->SetItemWithPlace({{c.num, c.itemType, c.level}});
    std::vector<WinRewardItemUI*> shown = ShownRows(*panel);
    ASSERT_EQ(shown.size(), 1u) << label;
    WinRewardItemUI& row = *shown[0];
    ASSERT_NE(row.equipmentData, nullptr) << label;
    EXPECT_EQ(row.levTxt->text, c.levelText) << label;
    EXPECT_EQ(row.nameTxt->text, UITools::GetText(row.equipmentData->name)) << label;
    ASSERT_TRUE(row.icon->sprite) << label;
    EXPECT_EQ(row.icon->sprite->name, "Image/Others/Item/Item" + std::to_string(row.equipmentData->numIcon)) << label;

    RecordingEquipInfoUI::openings.clear();
    row.show->onClick.Invoke();
    ASSERT_EQ(RecordingEquipInfoUI::openings.size(), 1u) << label;
    // The pop-up receives the item record, the experience and the level, in this order. The
    // reference points into the static list and stays valid only until the clear in the next pass.
    const UIArgs& args = RecordingEquipInfoUI::openings[0];
    ASSERT_EQ(args.size(), 3u) << label;
    EXPECT_EQ(args[0].GetRecord<EquipmentData>(), row.equipmentData) << label;
    EXPECT_EQ(args[1].Get<int>(), c.detailExperience) << label;
    EXPECT_EQ(args[2].Get<int>(), c.level) << label;
    // Puts the details away so that the next case's click opens them afresh instead of finding
    // them still shown.
    Manager().GetUI(kItemDetailsPath)->Close();
  }
}

TEST_F(WinRewardUITest, AnEntryNoTableKnowsIsLeftOutWithALogLine) {
  WinRewardUI* panel = OpenRewards();
  ASSERT_NE(panel, nullptr);
  engine::LogCapture log;
  // The unknown number stands between two valid entries. The rows after it must close up:
  // consumable 2 is expected in shown row 1, not row 2.
  panel->SetItemWithPlace({{0, kWeapon, 1}, {4040, kArmour, 1}, {2, kConsumable, 0}});
  std::vector<WinRewardItemUI*> shown = ShownRows(*panel);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->equipmentData, Data().WeaponWithNum(0));
  EXPECT_EQ(shown[1]->equipmentData, Data().SundryWithNum(2));
  bool logged = false;
  for (const engine::LogLine& line : log.Lines()) logged = logged || line.text.find("4040") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(WinRewardUITest, AFullPanelKeepsEveryTextInsideItsPlaceInBothTables) {
  // Fifteen rows with the longest names and level texts the tables have.
  std::vector<WinRewardData> rows;
  for (const EquipmentData& weapon : Data().weaponDic) rows.push_back({weapon.num, kWeapon, 2});
  // Longest first, measured by the string's size in the language in force before the loop below.
  // That counts bytes rather than glyphs, which is enough to rank the names.
  std::sort(rows.begin(), rows.end(), [&](const WinRewardData& a, const WinRewardData& b) {
    return UITools::GetText(Data().WeaponWithNum(a.num)->name).size() >
           UITools::GetText(Data().WeaponWithNum(b.num)->name).size();
  });
  // Cuts the list to the fifteen longest only if the table has at least that many weapons; resize
  // would fill a shorter list up with default entries.
  rows.resize(15);
  for (DataCache::Language language : {DataCache::zh, DataCache::zhtw}) {
    Data().SetLanguage(language);
    // Drops the cached panel after the language has changed, so that OpenRewards builds a new one
    // and its fixed titles are laid out in the language under test as well.
    Manager().Release();
    WinRewardUI* panel = OpenRewards();
    ASSERT_NE(panel, nullptr);
    // The largest 32-bit int, ten digits, is the widest amount the money text can be given.
    panel->SetMoney(2147483647);
    panel->SetItemWithPlace(rows);
    for (const std::string& problem : TextLayoutProblems(*panel->gameObject()))
      ADD_FAILURE() << "language " << language << ": " << problem;
  }
}

}  // namespace

#endif
