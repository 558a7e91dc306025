// What the boxes' templates promise the player: a pop-up takes every tap on the screen, so none
// reaches the stage or the map below, and the dialogue box's tap area lies above the box.
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "tests/screens/boxes/BoxFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using BoxTemplatesTest = BoxFixture;

TEST_F(BoxTemplatesTest, EveryBoxTakesTapsAllOverTheScreen) {
  struct Case {
    const char* path;
    UIArgs args;
    bool popUp;
  };
  // Arguments follow the order each box reads them in. The level-up message gets 99999 seconds so
  // that its countdown cannot close it before the taps are tested. The chapter card is the one
  // opened as an ordinary panel rather than a pop-up.
  const std::vector<Case> cases = {
      {"Prefab/UI/DialogUI", {UIArg(0), UIArg("line"), UIArg(true)}, true},
      {"Prefab/UI/InteractionUI", {UIArg("a"), UIArg("b"), UIArg("c")}, true},
      {"Prefab/UI/HeroLvUpMessageUI", {UIArg("m"), UIArg(4), UIArg(99999.0f)}, true},
      {"Prefab/UI/TipsBoxUI", {UIArg("tip")}, true},
      {"Prefab/UI/AskBoxUI", {UIArg("ask")}, true},
      {"Prefab/UI/ChapterUI", {UIArg(1), UIArg("name")}, false},
  };
  const engine::Screen& screen = engine::Engine::Get().screen();
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  // Two pixels inside each corner, plus the centre: a backdrop that falls short of an edge fails
  // at a corner even if the middle is covered.
  const std::vector<engine::Vec2> points = {{2, 2}, {w - 2, 2}, {2, h - 2}, {w - 2, h - 2}, {w / 2, h / 2}};
  for (const Case& c : cases) {
    UIBase* panel = c.popUp ? Manager().OpenPopUI(c.path, c.args) : Manager().OpenUI(c.path, c.args);
    ASSERT_NE(panel, nullptr) << c.path;
    RunFrames(1);
    for (engine::Vec2 at : points) {
      engine::GameObject* hit = engine::Engine::Get().events().RaycastScreen(at);
      ASSERT_NE(hit, nullptr) << c.path << " at " << at.x << ", " << at.y;
      // The hit may be the panel itself or anything beneath it in the hierarchy. Any other object
      // means that the tap went through.
      EXPECT_TRUE(hit == panel->gameObject() || hit->transform().IsChildOf(&panel->transform()))
          << c.path << " lets a tap at " << at.x << ", " << at.y << " through to " << hit->name();
    }
    // Without this, a box left from one case could take the taps meant for the next one.
    Manager().CloseAllUI();
  }
}

TEST_F(BoxTemplatesTest, TheDialogueTapAreaLiesAboveTheBox) {
  UIBase* panel = Manager().OpenPopUI("Prefab/UI/DialogUI", {UIArg(0), UIArg("line"), UIArg(true)});
  ASSERT_NE(panel, nullptr);
  engine::Transform* back = panel->transform().Find("back_obj");
  engine::Transform* close = panel->transform().Find("close_btn");
  ASSERT_NE(back, nullptr);
  ASSERT_NE(close, nullptr);
  // Later siblings are drawn over earlier ones and are hit first, so the tap area must come after
  // the box.
  EXPECT_GT(close->GetSiblingIndex(), back->GetSiblingIndex());
  // Anchors from 0, 0 to 1, 1 tie the area to all four edges of its parent, so it grows with the
  // panel.
  EXPECT_EQ(close->rect.anchorMin.x, 0);
  EXPECT_EQ(close->rect.anchorMin.y, 0);
  EXPECT_EQ(close->rect.anchorMax.x, 1);
  EXPECT_EQ(close->rect.anchorMax.y, 1);
}

}  // namespace

#endif
