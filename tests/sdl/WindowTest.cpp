#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/ScriptedInput.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// A scripted click reaches a button in a real window; needs a display (the test command runs
// the tests under a virtual one when it can).
TEST(WindowTest, ScriptedClickReachesAButton) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  Engine& engine = Engine::Reset();
  GameObject* canvas = CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* button = CreateGameObject("Button", &canvas->transform());
  button->transform().isRect = true;
  button->transform().rect.anchorMin = {0, 0};
  button->transform().rect.anchorMax = {1, 1};
  button->transform().rect.sizeDelta = {0, 0};
  button->AddComponent<Image>()->color = Color{0.2f, 0.4f, 0.8f, 1};
  int clicks = 0;
  button->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  std::string error;
  auto script = ScriptedInput::Parse("0.1 click 640 400\n", error);
  ASSERT_TRUE(script) << error;
  engine.SetInputProvider(std::move(script));
  WindowOptions options;
  options.frames = 30;
  options.keepInput = true;
  ASSERT_EQ(RunWindow(engine, options), 0);
  EXPECT_EQ(clicks, 1);
  Engine::Reset();
}

}  // namespace
