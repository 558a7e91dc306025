// The strategies tab under a small host including its real template, with its real rows: every
// strategy listed in order, each row's lines, a row opening the detail card, and scrolling back to
// the top at each showing.
#include <string>
#include <vector>

#include "foundation/kit/ILRBehaviour.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/InfoSkillItemUI.h"
#include "screens/battle/SkillInfoUI.h"
#include "screens/battle/SkillViewUI.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/TextLayoutChecks.h"
#include "tests/screens/battle/InfoScreenshot.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Tests the strategies view through a host that includes its template, using strategies from the
// loaded data. SetUp collects pointers to the table's rows, Show opens the host and hands a chosen
// list to the view's item pool, and Rows returns the visible items. Tests then read the rows, fire
// their buttons or move the scroll position.
constexpr const char* kSkillHostUIPath = "Prefab/UI/SkillHostUI";

// Hosts the strategies tab as the unit view does: attached when built, Init and Events with the
// host's, Display then Refresh at each showing.
class SkillHostUI : public UIBase {
 public:
  engine::Ref<SkillViewUI> skillViewUI;

  void AutoGetComponents() override {
    skillViewUI = ILRBehaviourManager::Instance().AddComponent<SkillViewUI>(AcquireGameObject("SkillViewUI"));
    if (skillViewUI) skillViewUI->AutoGetComponents();
  }
  void OnInit() override {
    if (skillViewUI) skillViewUI->Init();
  }
  void Events() override {
    if (skillViewUI) skillViewUI->Events();
  }
  void OnDisplay(const UIArgs&) override {
    if (!skillViewUI) return;
    skillViewUI->Display({});
    skillViewUI->Refresh();
  }
  void Refresh() override {}
};

class InfoSkillViewTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    assets->Add(kSkillHostUIPath, R"({
      "name": "SkillHostUI",
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "children": [{"include": "Prefab/UI/Views/SkillViewUI"}]
    })");
    UIManager::RegisterUIClass<SkillHostUI>("SkillHostUI");
    // Iterating by reference keeps the addresses of the table's own rows; the tests compare these
    // pointers with the ones held by the items.
    for (const MagicData& magic : Data().magicDic) magics.push_back(&magic);
    ASSERT_GE(magics.size(), 12u) << "the list should be longer than the rows made ahead";
  }
  // The list is set after Open, so it replaces whatever the pool was given during the showing.
  // EXPECT is used because gtest's ASSERT macros need a function returning void.
  SkillViewUI& Show(const std::vector<const MagicData*>& list) {
    auto* host = Open<SkillHostUI>(kSkillHostUIPath);
    EXPECT_NE(host, nullptr);
    SkillViewUI& view = *host->skillViewUI;
    UIArgs rows;
    for (const MagicData* magic : list) rows.push_back(UIArg(magic));
    view.itemPool.SetData(rows);
    return view;
  }
  // Surplus items stay in the pool but are inactive, so they are left out here. An item of another
  // class would come back as null, which the listing test checks for.
  static std::vector<InfoSkillItemUI*> Rows(SkillViewUI& view) {
    std::vector<InfoSkillItemUI*> shown;
    for (UIBaseItem* item : view.itemPool.GetItemList())
      if (item->gameObject()->activeSelf()) shown.push_back(dynamic_cast<InfoSkillItemUI*>(item));
    return shown;
  }
  std::vector<const MagicData*> magics;
};

TEST_F(InfoSkillViewTest, ListsEveryStrategyInOrderWithItsLines) {
  std::vector<const MagicData*> list(magics.begin(), magics.begin() + 12);
  SkillViewUI& view = Show(list);
  std::vector<InfoSkillItemUI*> rows = Rows(view);
  ASSERT_EQ(rows.size(), list.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    ASSERT_NE(rows[i], nullptr);
    EXPECT_EQ(rows[i]->magicData, list[i]);
    EXPECT_EQ(rows[i]->skillName->text, UITools::GetText(list[i]->name));
    // The cost is the argument of text 159, so a strategy's consume value is shown inside that
    // text.
    EXPECT_EQ(rows[i]->mp->text, UITools::GetText(159, {std::to_string(list[i]->consume)}));
    EXPECT_EQ(rows[i]->icon->sprite ? rows[i]->icon->sprite->name : "",
              "Image/Others/Magic/Magic" + std::to_string(list[i]->numIcon));
  }
  RunFrames(1);
  for (const std::string& problem : TextLayoutProblems(*view.gameObject())) ADD_FAILURE() << problem;
  InfoScreenshot("skills");

  // A shorter list hides the surplus rows.
  Show({magics[1]});
  // The view reference is from the first Show, so this also relies on the second opening using the
  // same view object.
  rows = Rows(view);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->magicData, magics[1]);
}

TEST_F(InfoSkillViewTest, ARowOpensTheDetailCardOfItsStrategy) {
  SkillViewUI& view = Show({magics[0], magics[2]});
  // Row 1 holds the strategy at table position 2, so a card that took the row's index for a table
  // index would show the wrong one.
  Rows(view)[1]->show->onClick.Invoke();
  auto* card = dynamic_cast<SkillInfoUI*>(Manager().GetUI(kSkillInfoUIPath));
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->gameObject()->activeInHierarchy());
  EXPECT_EQ(card->des->text, UITools::GetText(magics[2]->dspt));
  EXPECT_EQ(card->mp->text,
            UITools::GetText(magics[2]->name) + "  " + UITools::GetText(159, {std::to_string(magics[2]->consume)}));
}

// The whole table is listed so that there is something to scroll. Position 0 is the bottom and 1
// the top; the frame before the move lets the rows be laid out first.
TEST_F(InfoSkillViewTest, EachShowingScrollsBackToTheTop) {
  SkillViewUI& view = Show(magics);
  RunFrames(1);
  view.skillSr->SetVerticalNormalizedPosition(0);
  view.Display({});
  RunFrames(1);
  EXPECT_FLOAT_EQ(view.skillSr->verticalNormalizedPosition(), 1);
}

TEST_F(InfoSkillViewTest, ARowWithoutAStrategyOpensNothing) {
  SkillViewUI& view = Show({magics[0]});
  InfoSkillItemUI* row = Rows(view)[0];
  // The strategy is removed after the row was filled, leaving a visible row whose button has
  // nothing to open. Afterwards the card may be absent or inactive; both pass.
  row->magicData = nullptr;
  row->show->onClick.Invoke();
  auto* card = dynamic_cast<SkillInfoUI*>(Manager().GetUI(kSkillInfoUIPath));
  EXPECT_TRUE(card == nullptr || !card->gameObject()->activeSelf());
}

}  // namespace

#endif
