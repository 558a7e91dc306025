/*
 * Runs UITools against live game objects: pictures put on images and sprite renderers, labels
 * written into child texts, and world points mapped into a rect. The fixture resets the game, then
 * installs in-memory assets with one 32 by 16 picture, and resets again afterwards so that objects
 * and cached pictures do not reach the next test. The assets count reads per path, and the picture
 * tests use those counts to tell a cached answer from a fresh load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/data/GameReset.h"
#include "foundation/ui/UITools.h"
#include "tests/foundation/MemoryAssets.h"

using namespace engine;

namespace {

class UIToolsSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    assets = &MemoryAssets::Install();
    assets->Add("Sprites/Common/common_green.png", MemoryAssets::PngHeader(32, 16));
  }
  void TearDown() override { ResetGameForTests(); }
  MemoryAssets* assets = nullptr;
};

TEST_F(UIToolsSceneTest, SetIconLoadsOnlyWhenThePictureChanges) {
  const std::string path = "Sprites/Common/common_green";
  auto* image = CreateGameObject("icon")->AddComponent<Image>();
  UITools::SetIcon(image, path);
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_EQ(image->sprite->name, path);
  EXPECT_EQ(image->sprite->Size(), Vec2(32, 16));
  // Reads are counted under the lower-case path without its extension, so this key differs from
  // the path passed to SetIcon. The count is taken after the first load and must not move when the
  // same path is set again.
  int reads = assets->reads["sprites/common/common_green"];
  UITools::SetIcon(image, path);
  EXPECT_EQ(assets->reads["sprites/common/common_green"], reads);

  auto* renderer = CreateGameObject("unit")->AddComponent<SpriteRenderer>();
  UITools::SetIcon(renderer, path);
  ASSERT_NE(renderer->sprite, nullptr);
  LogCapture log;
  // The renderer already holds a sprite here, so the null below shows that an unknown path clears
  // the old picture instead of leaving it in place.
  UITools::SetIcon(renderer, "Sprites/none");
  EXPECT_EQ(renderer->sprite, nullptr);
  EXPECT_TRUE(log.Contains("UITools GetSprite Sprites/none is null"));
}

// Rows showing the same picture read it once while the engine keeps read pictures; each image
// has a copy of its own, and forgetting the pictures reads it again.
TEST_F(UIToolsSceneTest, APictureIsReadOncePerPathUntilThePicturesAreForgotten) {
  const std::string path = "Sprites/Common/common_green";
  const std::string key = "sprites/common/common_green";
  std::vector<Image*> rows;
  for (int row = 0; row < 3; ++row) {
    rows.push_back(CreateGameObject("row")->AddComponent<Image>());
    UITools::SetIcon(rows.back(), path);
    ASSERT_NE(rows.back()->sprite, nullptr);
  }
  EXPECT_EQ(assets->reads[key], 1);
  EXPECT_NE(rows[0]->sprite, rows[1]->sprite) << "a copy each";
  // Renaming one row's copy must not reach the kept picture: the next GetSprite still answers with
  // the path as its name.
  rows[0]->sprite->name = "changed";
  EXPECT_EQ(UITools::GetSprite(path)->name, path);

  // The new picture has another size, so 8 by 4 proves that the bytes were read again after
  // ClearCache. The count goes from 1 to 2, which also shows that the GetSprite above cost no
  // read.
  assets->Add("Sprites/Common/common_green.png", MemoryAssets::PngHeader(8, 4));
  Engine::Get().templates().ClearCache();
  EXPECT_EQ(UITools::GetSprite(path)->Size(), Vec2(8, 4));
  EXPECT_EQ(assets->reads[key], 2);
}

TEST_F(UIToolsSceneTest, LabelsGoToTheChildThatEachWidgetKindNames) {
  // Builds an object with one empty Text on a child of the given name; the widget component is
  // added later, in the SetLabelStr call.
  auto widget = [](const char* name, const char* labelChild) {
    GameObject* object = CreateGameObject(name);
    CreateGameObject(labelChild, &object->transform())->AddComponent<Text>();
    return object;
  };
  auto label = [](GameObject* object, const char* child) {
    return object->transform().Find(child)->gameObject()->GetComponent<Text>()->text;
  };
  GameObject* input = widget("input", "Placeholder");
  UITools::SetLabelStr(input->AddComponent<InputField>(), "type here");
  EXPECT_EQ(label(input, "Placeholder"), "type here");
  GameObject* toggle = widget("toggle", "Label");
  UITools::SetLabelStr(toggle->AddComponent<Toggle>(), "on");
  EXPECT_EQ(label(toggle, "Label"), "on");
  GameObject* button = widget("button", "Text");
  UITools::SetLabelStr(button->AddComponent<Button>(), "go");
  EXPECT_EQ(label(button, "Text"), "go");
  GameObject* image = widget("image", "Text");
  UITools::SetLabelStr(image->AddComponent<Image>(), "pic");
  EXPECT_EQ(label(image, "Text"), "pic");
  // A slider is not a kind that SetLabelStr labels, so its text stays empty even though a child
  // with the name used for buttons and images is there.
  GameObject* slider = widget("slider", "Text");
  UITools::SetLabelStr(slider->AddComponent<Slider>(), "no");
  EXPECT_EQ(label(slider, "Text"), "");
  // With no child to write to, the call must simply return; there is nothing to compare.
  UITools::SetLabelStr(CreateGameObject("bare")->AddComponent<Button>(), "no child");
}

TEST_F(UIToolsSceneTest, WorldPointsMapOntoTheUIOrFarOffScreen) {
  Screen& screen = Engine::Get().screen();
  screen.width = 1200;
  screen.height = 750;
  GameObject* canvasObject = CreateGameObject("Canvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  GameObject* panel = CreateGameObject("panel", &canvasObject->transform());
  panel->transform().isRect = true;
  panel->transform().rect.sizeDelta = {200, 100};
  // The canvas is laid out before any point is mapped, because the mapping depends on the size and
  // scale that the layout gives.
  canvas->Layout();

  GameObject* cameraObject = CreateGameObject("Main Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  // Half the view height: 375 makes the view 750 world units tall on a 750 pixel screen, so one
  // world unit is one pixel. That is why the world point (100, 50) comes back as (100, 50) in the
  // panel, measured from its centre.
  camera->orthographicSize = 375;

  Vec2 centre = UITools::WorldPointToUILocalPoint(camera, {0, 0, 0}, &panel->transform());
  EXPECT_NEAR(centre.x, 0, 1e-3);
  EXPECT_NEAR(centre.y, 0, 1e-3);
  Vec2 right = UITools::WorldPointToUILocalPoint(camera, {100, 50, 0}, &panel->transform());
  EXPECT_NEAR(right.x, 100, 1e-3);
  EXPECT_NEAR(right.y, 50, 1e-3);
  // The camera stands at z -10 and sees towards larger z, so a point at z -20 is behind it. That
  // case and a null camera both give the far-off point (9999, 9999).
  EXPECT_EQ(UITools::WorldPointToUILocalPoint(camera, {0, 0, -20}, &panel->transform()), Vec2(9999, 9999));
  EXPECT_EQ(UITools::WorldPointToUILocalPoint(nullptr, {0, 0, 0}, &panel->transform()), Vec2(9999, 9999));
}

}  // namespace
