/*
 * Drives the engine through a real SDL window for a fixed number of frames and checks what reached
 * the game objects. Each test skips without a display, resets the game, builds its objects, puts
 * its input or assets into the engine, and then calls RunWindow, which blocks until the frame
 * limit and must return 0. Results come back through local variables that callbacks change during
 * the run, or through a dump file read afterwards. The reset has to come first, because the
 * objects, input and assets are set on the engine it returns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/Audio.h"
#include "foundation/data/GameReset.h"
#include "tests/fixtures/TempFolder.h"

#include "engine/Engine.h"
#include "engine/ScriptedInput.h"
#include "engine/ScriptedRun.h"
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
  Engine& engine = ResetGameForTests();
  GameObject* canvas = CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* button = CreateGameObject("Button", &canvas->transform());
  button->transform().isRect = true;
  // Anchors at opposite corners and a zero size delta stretch the button over its whole parent, so
  // the click at (640, 400) lands on it without an exact position.
  button->transform().rect.anchorMin = {0, 0};
  button->transform().rect.anchorMax = {1, 1};
  button->transform().rect.sizeDelta = {0, 0};
  button->AddComponent<Image>()->color = Color{0.2f, 0.4f, 0.8f, 1};
  int clicks = 0;
  // The listener holds clicks by reference and fires inside RunWindow, so the counter has to live
  // until the run is over.
  button->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  std::string error;
  auto script = ScriptedInput::Parse("0.1 click 640 400\n", error);
  ASSERT_TRUE(script) << error;
  engine.SetInputProvider(std::move(script));
  WindowOptions options;
  options.frames = 30;
  // Goes with the provider installed above: the script has to stay the input source while the
  // window runs.
  options.keepInput = true;
  ASSERT_EQ(RunWindow(engine, options), 0);
  EXPECT_EQ(clicks, 1);
  ResetGameForTests();
}

// The window runner replays a script's tap and writes the dump it asks for.
TEST(WindowTest, ScriptedTapAndDumpInAWindow) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  TempFolder folder;
  Engine& engine = ResetGameForTests();
  GameObject* canvas = CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* button = CreateGameObject("Button", &canvas->transform());
  button->transform().isRect = true;
  button->transform().rect.sizeDelta = {200, 100};
  button->AddComponent<Image>();
  int clicks = 0;
  button->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  std::string error;
  // The tap names the button by its object path, so unlike the click above it needs no
  // coordinates. The dump follows 0.2 s later.
  auto script = ScriptedInput::Parse("0.1 tap Canvas/Button\n0.3 dump\n", error);
  ASSERT_TRUE(script) << error;
  engine.SetInputProvider(std::move(script));
  ScriptedRun run;
  ASSERT_TRUE(run.OpenDump(folder / "ui.jsonl", error)) << error;
  WindowOptions options;
  options.frames = 40;  // at least 0.65 s on the real clock
  options.keepInput = true;
  options.scripted = &run;
  ASSERT_EQ(RunWindow(engine, options), 0);
  EXPECT_EQ(clicks, 1);
  std::ifstream dumps(folder / "ui.jsonl");
  std::string line;
  // Each dump is one line of JSON, so the first read must succeed and the second must fail.
  ASSERT_TRUE(std::getline(dumps, line));
  EXPECT_NE(line.find(R"("buttons":[{"path":"Canvas/Button","interactable":true}])"), std::string::npos) << line;
  EXPECT_FALSE(std::getline(dumps, line)) << "one dump, and the exit dump is the caller's";
  ResetGameForTests();
}

// Half a second of a 440 Hz tone as 16-bit mono PCM.
void WriteTone(const std::filesystem::path& file) {
  // 22050 / 2 gives 11025 samples, which at two bytes each make 22050 bytes of sound.
  const int rate = 22050, samples = rate / 2;
  std::ofstream out(file, std::ios::binary);
  // Both helpers write the integer's bytes as they lie in memory, which is the order WAV needs on
  // a little-endian machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // This size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the data
  // header make 36, plus the samples, 22086 in all.
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  // The format chunk in its fixed order: length 16, PCM, one channel, sample rate, 44100 bytes a
  // second, 2 bytes a frame, 16 bits a sample.
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(samples * 2);
  // A square wave: the sign flips after 25 samples, so a full period is 50 and 22050 / 50 gives
  // 441 Hz.
  for (int i = 0; i < samples; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>((i / 25 % 2) ? 8000 : -8000)));
}

// The window plays sound through SDL_mixer (its dummy driver where there is no sound card).
TEST(WindowTest, SoundPlaysThroughTheMixer) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  TempFolder folder;
  // The folder has to exist first, since an ofstream does not create directories.
  std::filesystem::create_directories(folder.Path() / "sound");
  WriteTone(folder.Path() / "sound/tone.wav");
  Engine& engine = ResetGameForTests();
  engine.SetAssets(std::make_unique<FolderAssetSource>(folder.Path()));
  auto* controller = CreateGameObject("AudioController")->AddComponent<AudioController>();
  controller->ReadProperties(Json::parse(R"({"items": [{"name": "tone", "clip": "sound/tone", "category": "SFX"}]})"));
  bool played = false, heard = false;
  // The tone lasts 0.5 s, so started at 0.05 s it should still be sounding at the 0.15 s check. By
  // the frame count noted in the test above, 20 frames take about 0.33 s, which leaves room for
  // both timers.
  After(0.05f, [&] { played = controller->Play("tone", 1.0f) != nullptr; });
  After(0.15f, [&] { heard = controller->IsPlaying("tone"); });
  WindowOptions options;
  options.frames = 20;
  ASSERT_EQ(RunWindow(engine, options), 0);
  EXPECT_TRUE(played);
  EXPECT_TRUE(heard);
  ResetGameForTests();
}

}  // namespace
