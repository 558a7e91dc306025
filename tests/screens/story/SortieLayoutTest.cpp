// The sortie screen as laid out on the 1200 × 750 canvas: every shown text fits its rectangle on
// one line, and no two texts of the panel overlap, with the list full and the map open.
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "tests/screens/story/SortieFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class SortieLayout : public SortieFixture {
 protected:
  struct Shown {
    std::string name;
    engine::Rect rect;  // in the canvas's space
  };
  // Every active text under `root` except those under `skip`, with its rectangle on the canvas.
  static std::vector<Shown> Texts(engine::GameObject& root, const engine::GameObject* skip) {
    engine::Transform& canvas = Manager().canvas->transform();
    engine::RefreshLayout(canvas);
    std::vector<Shown> shown;
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>()) {
      engine::GameObject* object = text->gameObject();
      if (!object->activeInHierarchy() || text->text.empty()) continue;
      bool skipped = false;
      for (engine::GameObject* at = object; at && !skipped; at = at->parent()) skipped = at == skip;
      if (skipped) continue;
      engine::Transform& t = object->transform();
      engine::Rect own = engine::LocalRect(t);
      engine::Vec3 low = canvas.InverseTransformPoint(t.TransformPoint({own.x, own.y, 0}));
      engine::Vec3 high = canvas.InverseTransformPoint(t.TransformPoint({own.x + own.width, own.y + own.height, 0}));
      shown.push_back({object->name() + " \"" + text->text + "\"", {low.x, low.y, high.x - low.x, high.y - low.y}});
      engine::Vec2 needs = text->PreferredSize();
      EXPECT_LE(needs.x, own.width + 0.5f) << shown.back().name;
      EXPECT_LE(needs.y, own.height + 0.5f) << shown.back().name;
    }
    return shown;
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
};

TEST_F(SortieLayout, TextsFitAndDoNotOverlap) {
  // The longest names and troops of the demo party, a full list and a two-digit counter.
  std::vector<int> party;
  for (int num = 0; num < 12; ++num) party.push_back(num);
  Limit(party, {0, 1}, {}, 12);
  FightUI* screen = OpenSortie();
  ASSERT_NE(screen, nullptr);
  for (int num = 2; num < 12; ++num) Tap(*screen, num);
  FightMapViewUI* view = screen->fightMapViewUI.Get();

  std::vector<Shown> texts = Texts(*screen->gameObject(), view->gameObject());
  EXPECT_GT(texts.size(), 20u);
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(Overlap(texts[i].rect, texts[j].rect)) << texts[i].name << " / " << texts[j].name;

  screen->MapOnClick();
  std::vector<Shown> markers = Texts(*view->gameObject(), nullptr);
  EXPECT_FALSE(markers.empty());
}

}  // namespace

#endif
