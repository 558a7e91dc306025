/*
 * Drives an AudioController through plays, delays, stops and fades without real sound, and checks
 * what reaches a recording backend. The fixture resets the engine, installs the recorder and then
 * builds the controller from a small item list. Tests start sounds on the controller, step the
 * engine by frames to let time pass, and read the recorder's call list and the scene. A sound
 * lives as a game object, so the tests also check that the object goes away when the sound ends or
 * is stopped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/TemplateLoader.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    auto backend = std::make_unique<RecordingAudioBackend>(0.5);
    // Taken before the move, which leaves backend null. The engine owns the recorder from then on,
    // so this pointer is only borrowed and changes with each SetUp.
    recorder = backend.get();
    Engine::Get().SetAudio(std::move(backend));
    controller = CreateGameObject("AudioController")->AddComponent<AudioController>();
    controller->ReadProperties(Json::parse(R"({"items": [
      {"name": "Se12", "clip": "Sound/se12", "category": "SFX", "volume": 0.8},
      {"name": "Se2", "clip": "Sound/se2", "category": "SFX"},
      {"name": "title", "clip": "Sound/title", "category": "Music", "loop": true},
      {"clip": "nameless"}]})"));
  }
  void TearDown() override { Engine::Reset(); }
  RecordingAudioBackend* recorder = nullptr;
  AudioController* controller = nullptr;
};

TEST_F(AudioTest, EffectPlaysAtItemTimesCategoryTimesGlobalVolumeAndCleansUp) {
  // The list in SetUp has four entries, but the one without a name is dropped, as it could never
  // be asked for.
  EXPECT_EQ(controller->items.size(), 3u);
  controller->SetCategoryVolume("SFX", 0.5f);
  controller->SetGlobalVolume(0.5f);
  // The Ref turns false once the object is destroyed; a plain pointer would dangle after the
  // frames below.
  Ref<GameObject> sound(controller->Play("Se12", 1.0f));
  ASSERT_TRUE(sound);
  ASSERT_EQ(recorder->calls.back().op, "play");
  EXPECT_EQ(recorder->calls.back().clip, "Sound/se12");
  // Item 0.8 × category 0.5 × global 0.5 × the call's own 1.0 gives 0.2.
  EXPECT_FLOAT_EQ(recorder->calls.back().value, 0.2f);
  EXPECT_TRUE(controller->IsPlaying("Se12"));
  Engine::Get().RunFrames(40);
  EXPECT_FALSE(sound);
  EXPECT_FALSE(controller->IsPlaying("Se12"));
  EXPECT_EQ(controller->Play("Missing", 1.0f), nullptr);
}

TEST_F(AudioTest, PlayAfterStartsWhenTheFirstSoundEnds) {
  GameObject* first = controller->Play("Se12", 1.0f);
  controller->PlayAfter(first, "Se2", 1.0f);
  // Counted after PlayAfter, so a second sound that started at once would already be included and
  // the later check for a greater count would fail. The first sound is still running at frame 20
  // and has ended by frame 35.
  size_t plays = recorder->calls.size();
  Engine::Get().RunFrames(20);
  EXPECT_EQ(recorder->calls.size(), plays);
  Engine::Get().RunFrames(15);
  ASSERT_GT(recorder->calls.size(), plays);
  EXPECT_EQ(recorder->calls.back().clip, "Sound/se2");
}

TEST_F(AudioTest, OneMusicTrackAtATimeAndStopWithFade) {
  controller->PlayMusic("title", 1.0f);
  EXPECT_EQ(recorder->music, "Sound/title");
  EXPECT_TRUE(controller->IsPlaying("title"));
  controller->StopMusic(1.5f);
  EXPECT_EQ(recorder->calls.back().op, "stop-music");
  EXPECT_FLOAT_EQ(recorder->calls.back().value, 1.5f);
  // The track counts as stopped at once, although the backend was given 1.5 for the fade.
  EXPECT_FALSE(controller->IsPlaying("title"));
}

// Builds a second controller from a template whose items are child objects instead of a property
// list. Its effect plays at item 1 × category 0.5 = 0.5, with the global volume left alone.
TEST_F(AudioTest, ControllerTemplateGathersItsSoundItemChildren) {
  auto document = Json::parse(R"({"name": "AudioController",
    "components": [{"type": "AudioController", "categories": [{"name": "SFX", "volume": 0.5}]}],
    "children": [
      {"name": "Se12", "components": [{"type": "SoundItem", "category": "SFX", "clip": "sound/se12", "volume": 1}]},
      {"name": "title", "components": [{"type": "SoundItem", "category": "Music", "clip": "music/title", "loop": true}]}]})");
  auto result = Engine::Get().templates().InstantiateDocument(document, "audio test");
  ASSERT_NE(result.root, nullptr) << result.error;
  auto* built = result.root->GetComponent<AudioController>();
  ASSERT_NE(built, nullptr);
  ASSERT_NE(built->FindItem("title"), nullptr);
  EXPECT_TRUE(built->FindItem("title")->loop);
  built->Play("Se12", 1.0f);
  EXPECT_EQ(recorder->calls.back().clip, "sound/se12");
  EXPECT_FLOAT_EQ(recorder->calls.back().value, 0.5f);
}

TEST_F(AudioTest, DelayedSoundIsListedAtOnceAndStopCancelsIt) {
  struct Case {
    const char* name;
    std::function<void(AudioController*)> stop;
  };
  const std::vector<Case> cases = {
      {"Stop by name", [](AudioController* c) { c->Stop("Se12"); }},
      {"StopAll", [](AudioController* c) { c->StopAll(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest has already run SetUp once; calling it again gives each case a new engine, an empty
    // call list and fresh recorder and controller pointers.
    SetUp();
    Ref<GameObject> placeholder(controller->Play("Se12", 1.0f, 0.2f));
    ASSERT_TRUE(placeholder);
    c.stop(controller);
    // Runs well past the 0.2 delay, so a start that was not cancelled would show up in the
    // recorder.
    Engine::Get().RunFrames(30);
    EXPECT_EQ(
        std::count_if(recorder->calls.begin(), recorder->calls.end(), [](auto& call) { return call.op == "play"; }), 0);
    EXPECT_FALSE(placeholder);
    // The scheduled start itself must be gone, not just ignored when it comes due.
    EXPECT_EQ(Engine::Get().scheduler().PendingCalls(), 0u);
  }
}

TEST_F(AudioTest, DelayedSoundStartsOnItsPlaceholderAndCleansUp) {
  Ref<GameObject> placeholder(controller->Play("Se12", 1.0f, 0.2f));
  Engine::Get().RunFrames(15);
  ASSERT_EQ(recorder->calls.back().op, "play");
  // The object handed out before the delay is the one that carries the sound, so a caller can keep
  // it from the start.
  EXPECT_TRUE(placeholder);
  EXPECT_TRUE(controller->IsPlaying("Se12"));
  Engine::Get().RunFrames(40);
  EXPECT_FALSE(placeholder);
  EXPECT_EQ(Engine::Get().scene().roots().size(), 1u);  // the controller alone
}

}  // namespace
