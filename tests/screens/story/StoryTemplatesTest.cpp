// The story screens' templates in both Chinese tables: every shown text fits its rectangle on one
// pass of the layout, and no two texts of a screen overlap.
#include <string>
#include <vector>

#include "engine/ui/RectLayout.h"
#include "foundation/data/Bag.h"
#include "screens/story/BattleEndUI.h"
#include "screens/story/BattleLoseUI.h"
#include "screens/story/BeginGameUI.h"
#include "screens/story/DramaLayerUI.h"
#include "screens/story/LoadingUI.h"
#include "tests/screens/story/StoryScreenFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Measures the texts a player would see on the story screens and reports those that are larger
// than their rectangle or lie over another. One walk over a panel's visible tree gathers the
// problems and the placed rectangles, and the test runs it on each screen in both Chinese tables.
// The layout has to be refreshed before anything is measured, and the language set before a panel
// is opened. Problems are collected as strings, so one run lists all those found on a screen.
struct Placed {
  std::string name;
  engine::Rect world;
};

// The shown texts of the panel with what is wrong with them.
std::vector<std::string> TextProblems(UIBase& panel, std::vector<Placed>& placed) {
  engine::RefreshLayout(panel.transform());
  std::vector<std::string> problems;
  std::vector<engine::Transform*> stack{&panel.transform()};
  while (!stack.empty()) {
    engine::Transform* at = stack.back();
    stack.pop_back();
    // A hidden object takes its whole subtree out of the walk, so texts in closed groups are
    // neither measured nor compared.
    if (!at->gameObject()->activeInHierarchy()) continue;
    // Pushed last to first, so the stack hands the children back in their own order.
    for (int i = at->childCount() - 1; i >= 0; --i) stack.push_back(at->GetChild(i));
    auto* text = at->gameObject()->GetComponent<engine::Text>();
    if (!text || text->text.empty()) continue;
    engine::Rect local = engine::LocalRect(*at);
    engine::Vec2 size = text->PreferredSize();
    const std::string& name = at->gameObject()->name();
    // Half a unit of slack absorbs rounding in the measured size.
    if (size.x > local.width + 0.5f) problems.push_back(name + " \"" + text->text + "\" is wider than its rect");
    if (size.y > local.height + 0.5f) problems.push_back(name + " \"" + text->text + "\" is taller than its rect");
    // The corners go to world space, because the local rectangles of texts under different parents
    // cannot be compared.
    engine::Vec3 low = at->TransformPoint({local.x, local.y, 0});
    engine::Vec3 high = at->TransformPoint({local.x + local.width, local.y + local.height, 0});
    engine::Rect world{low.x, low.y, high.x - low.x, high.y - low.y};
    // The comparisons are strict, so rectangles that merely share an edge do not overlap. Each
    // text meets those placed before it, so a pair is reported once.
    for (const Placed& other : placed)
      if (world.x < other.world.x + other.world.width && other.world.x < world.x + world.width &&
          world.y < other.world.y + other.world.height && other.world.y < world.y + world.height)
        problems.push_back(name + " overlaps " + other.name);
    placed.push_back({name, world});
  }
  return problems;
}

class StoryTemplates : public StoryScreenFixture {
 protected:
  static void ExpectTextsFit(UIBase& panel, const std::string& screen) {
    std::vector<Placed> placed;
    std::vector<std::string> problems = TextProblems(panel, placed);
    EXPECT_TRUE(problems.empty()) << screen << ": " << ::testing::PrintToString(problems);
    // A panel without visible text would have no problems either, so an empty walk must fail.
    EXPECT_FALSE(placed.empty()) << screen << " shows no text";
  }
};

TEST_F(StoryTemplates, EveryShownTextFitsAndNoneOverlapInBothTables) {
  for (DataCache::Language language : {DataCache::zh, DataCache::zhtw}) {
    SCOPED_TRACE(static_cast<int>(language));
    // Drops the panels cached in the previous language, so the next ones are built with the new
    // table.
    Manager().Release();
    Data().SetLanguage(language);

    BeginGameUI* title = Open<BeginGameUI>(BeginGameUI::kPath);
    ASSERT_NE(title, nullptr);
    ExpectTextsFit(*title, "title");
    // Swaps the main group for the difficulty group, whose texts were hidden during the first
    // measurement.
    Tap(*title, "game_obj/begin_btn");
    ExpectTextsFit(*title, "difficulty");

    // The longest names the story gives: twelve characters each.
    Data().eventName = "十二个字的事件名称正好满";
    Data().placeName = "十二个字的地名也正好满了";
    Bag::GetInstance().ambition = 100;
    DramaLayerUI* hud = Open<DramaLayerUI>(DramaLayerUI::kPath);
    ASSERT_NE(hud, nullptr);
    // The menu buttons start hidden and would otherwise be left out of the walk.
    hud->DisplayUI();
    ExpectTextsFit(*hud, "story HUD");

    for (const char* path : {BattleEndUI::kPath, BattleLoseUI::kPath}) {
      UIBase* end = Open<UIBase>(path);
      ASSERT_NE(end, nullptr);
      ExpectTextsFit(*end, path);
    }
    // The loading screen switches the scene as it opens; its panel stays cached under the new HUD.
    Data().currentRDrama = 0;
    Open<LoadingUI>(LoadingUI::kPath, {UIArg(true), UIArg("")});
    UIBase* loading = Manager().GetUI(LoadingUI::kPath);
    ASSERT_NE(loading, nullptr);
    // The new HUD has hidden the loading panel, and the walk skips what is not active.
    loading->gameObject()->SetActive(true);
    ExpectTextsFit(*loading, "loading");
  }
}

}  // namespace

#endif
