// The HUD items' templates: bars, numbers and labels let taps through to the map; only a row's
// button takes them.
#include "engine/ui/Graphic.h"
#include "tests/screens/battle/HudItemFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using HudItemTemplatesTest = ScreenFixture;

// Paths (from the root) of every graphic that takes taps.
void CollectTapTargets(engine::Transform& at, const std::string& path, std::vector<std::string>& out) {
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
    EXPECT_EQ(targets, c.targets) << c.path;
  }
}

}  // namespace

#endif
