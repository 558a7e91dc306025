// The HUD items' templates: bars, numbers and labels let taps through to the map; only a row's
// button takes them.
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/ui/UIItemPool.h"
#include "screens/battle/GameHudItemUI.h"
#include "screens/battle/TileInfoItemUI.h"
#include "tests/screens/battle/HudItemFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using HudItemTemplatesTest = ScreenFixture;

// Paths (from the root) of every graphic that takes taps.
void CollectTapTargets(engine::Transform& at, const std::string& path, std::vector<std::string>& out) {
  // Parents are listed before their children, and an object with several tappable graphics is
  // listed once for each of them. The path leaves out the root's name, so a graphic on the root
  // itself shows up as an empty path.
  for (engine::Graphic* graphic : at.gameObject()->GetComponents<engine::Graphic>())
    if (graphic->raycastTarget) out.push_back(path);
  for (int i = 0; i < at.childCount(); ++i) {
    engine::Transform& child = *at.GetChild(i);
    CollectTapTargets(child, path + "/" + child.gameObject()->name(), out);
  }
}

TEST_F(HudItemTemplatesTest, OnlyRowButtonsTakeTaps) {
  struct Case {
    const char* path;
    std::vector<std::string> targets;
  };
  for (const Case& c :
       {Case{"Prefab/UI/GameHudItemUI", {}}, Case{"Prefab/UI/UnitInfoItemUI", {}}, Case{"Prefab/UI/TileInfoItemUI", {}},
        Case{"Prefab/UI/SkillItemUI", {"/use_btn"}}, Case{"Prefab/UI/ItemItemUI", {"/use_btn"}}}) {
    engine::GameObject* root = engine::Engine::Get().templates().Instantiate(c.path, Manager().rootRect());
    ASSERT_NE(root, nullptr) << c.path;
    std::vector<std::string> targets;
    CollectTapTargets(root->transform(), "", targets);
    // The whole list is compared, so an extra tappable label fails as surely as a button that
    // takes no taps. An empty list means that the item lets all taps through.
    EXPECT_EQ(targets, c.targets) << c.path;
  }
}

// Each bar's fill covers its share of the bar once laid out.
TEST_F(HudItemTemplatesTest, BarFillsFollowTheirValues) {
  struct Bar {
    const char* templatePath;
    const char* slider;
    const char* fill;
  };
  for (const Bar& b : {Bar{"Prefab/UI/GameHudItemUI", "hp_Slider", "hp_Slider/Fill Area/Fill"},
                       Bar{"Prefab/UI/GameHudItemUI", "mp_Slider", "mp_Slider/Fill Area/Fill"},
                       Bar{"Prefab/UI/GameHudItemUI", "exp_Slider", "exp_Slider/Fill Area/Fill"},
                       Bar{"Prefab/UI/UnitInfoItemUI", "info_obj/hp_Slider", "info_obj/hp_Slider/Fill Area/hpFill_img"},
                       Bar{"Prefab/UI/UnitInfoItemUI", "info_obj/damageHp_Slider",
                           "info_obj/damageHp_Slider/Fill Area/damageFill_img"}}) {
    engine::GameObject* root = engine::Engine::Get().templates().Instantiate(b.templatePath, Manager().rootRect());
    ASSERT_NE(root, nullptr) << b.templatePath;
    engine::Transform* slider = root->transform().Find(b.slider);
    engine::Transform* fill = root->transform().Find(b.fill);
    ASSERT_TRUE(slider && fill) << b.slider;
    slider->gameObject()->GetComponent<engine::Slider>()->SetValue(0.5f);
    // Sizes are worked out only by a layout pass, so it has to run after the value is set and
    // before any size is read.
    engine::CanvasOf(*root)->Layout();
    // Without this check a bar laid out at zero width would pass the next one, since half of
    // nothing is nothing.
    EXPECT_GT(slider->layout.size.x, 0) << b.slider;
    // At a value of 0.5 a bar 200 wide must have a fill of about 100; one unit of difference is
    // allowed.
    EXPECT_NEAR(fill->layout.size.x, slider->layout.size.x * 0.5f, 1) << b.fill;
    EXPECT_GT(fill->layout.size.y, 0) << b.fill;
  }
}

// Pool rows are made at no size of their own: what they show keeps its size.
TEST_F(HudItemTemplatesTest, PoolRowsKeepTheirContentSized) {
  engine::GameObject* parent = engine::CreateGameObject("rows", Manager().rootRect());
  // The parent is given no size, so the children have to get theirs from their own templates and
  // not from the space around them.
  parent->transform().isRect = true;
  struct Case {
    const char* templatePath;
    const char* child;
    engine::Vec2 size;
  };
  for (const Case& c :
       {Case{"Prefab/UI/SkillItemUI", "use_btn", {150, 170}}, Case{"Prefab/UI/ItemItemUI", "use_btn", {150, 170}},
        Case{"Prefab/UI/TileInfoItemUI", "num_txt", {64, 30}}}) {
    // A new pool for each template, so itemList holds only the row under test.
    UIItemPool pool;
    pool.Init(c.templatePath, parent, 1);
    ASSERT_EQ(pool.itemList.size(), 1u) << c.templatePath;
    engine::CanvasOf(*parent)->Layout();
    engine::Transform* child = pool.itemList[0]->transform().Find(c.child);
    ASSERT_NE(child, nullptr) << c.templatePath;
    EXPECT_EQ(child->layout.size, c.size) << c.templatePath;
  }
  // Strategy and item rows take their button's size, so a row of them lays out side by side.
  engine::GameObject* strip = engine::CreateGameObject("strip", Manager().rootRect());
  strip->AddComponent<engine::HorizontalLayoutGroup>();
  UIItemPool skills;
  skills.Init("Prefab/UI/SkillItemUI", strip, 2);
  ASSERT_EQ(skills.itemList.size(), 2u);
  // The layout group places its rows during this pass; sizes and positions read earlier would not
  // show the arrangement.
  engine::CanvasOf(*strip)->Layout();
  EXPECT_EQ(skills.itemList[0]->transform().layout.size, (engine::Vec2{150, 170}));
  // The second row starts exactly one button width, 150, after the first: the rows neither overlap
  // nor leave a gap.
  EXPECT_FLOAT_EQ(
      skills.itemList[1]->transform().rect.anchoredPosition.x - skills.itemList[0]->transform().rect.anchoredPosition.x,
      150);

  // A three-digit bonus stays on one line.
  UIItemPool tiles;
  tiles.Init("Prefab/UI/TileInfoItemUI", parent, 1);
  auto* number = dynamic_cast<TileInfoItemUI*>(tiles.itemList[0].Get());
  ASSERT_NE(number, nullptr);
  number->num->text = "120";
  // The number's box is 64 by 30, so a preferred height above 30 would mean that "120" had wrapped
  // onto a second line.
  EXPECT_LE(number->num->PreferredSize().y, 30);
}

}  // namespace

#endif
