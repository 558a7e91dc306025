/*
 * Runs the shared AudioEngine against a recording backend and a controller template held in
 * memory, so each test can check what reached the backend instead of listening to it. SetUp resets
 * the game, installs the backend and then the template; Started then builds the controller and
 * sets the music volume. The tests act through the AudioEngine and compare its remembered track
 * names with the recorded calls. The AudioEngine outlives a single test, so the reset before and
 * after each one keeps switches and tracks from leaking.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/AudioEngine.h"
#include "tests/foundation/MemoryAssets.h"

using namespace engine;

namespace {

// Tests ask for items by name, while the backend records the clip path, so "title" shows up as
// "Sound/title" in the calls.
const char* kController = R"({"name": "AudioController", "components": [{"type": "AudioController", "items": [
  {"name": "Se12", "clip": "Sound/se12", "category": "SFX"},
  {"name": "Se2", "clip": "Sound/se2", "category": "SFX"},
  {"name": "title", "clip": "Sound/title", "category": "Music", "loop": true},
  {"name": "bgm1", "clip": "Sound/bgm1", "category": "Music", "loop": true},
  {"name": "x", "clip": "Sound/x", "category": "Music", "loop": true},
  {"name": "y", "clip": "Sound/y", "category": "Music", "loop": true}]}]})";

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    auto backend = std::make_unique<RecordingAudioBackend>(0.5);
    // The raw pointer has to be taken before the move, since the engine owns the backend
    // afterwards. It is valid only as long as that backend stays installed.
    recorder = backend.get();
    Engine::Get().SetAudio(std::move(backend));
    MemoryAssets::Install().Add("Prefab/AudioController.json", kController);
  }
  void TearDown() override { ResetGameForTests(); }
  // Kept out of SetUp so that a test can first change the stored settings or replace the template,
  // both of which are read during initialisation.
  AudioEngine& Started() {
    AudioEngine& audio = AudioEngine::GetInstance();
    audio.InitAudioController();
    audio.SetStartMusicVolum();
    return audio;
  }
  // An empty clip counts every call of the given operation.
  int Count(const std::string& op, const std::string& clip = "") const {
    int n = 0;
    for (auto& call : recorder->calls) n += call.op == op && (clip.empty() || call.clip == clip);
    return n;
  }
  RecordingAudioBackend* recorder = nullptr;
};

TEST_F(AudioEngineTest, TheSameMusicIsNotRestartedEvenWithAnExtension) {
  AudioEngine& audio = Started();
  audio.PlayMusic("title");
  audio.PlayMusic("title");
  EXPECT_EQ(Count("music"), 1);
  // The extension is dropped before the name is compared and stored, so "bgm1.ogg" and "bgm1" are
  // the same track and the second request sends nothing.
  audio.PlayMusic("bgm1.ogg");
  audio.PlayMusic("bgm1");
  EXPECT_EQ(Count("music", "Sound/bgm1"), 1);
  EXPECT_EQ(audio.curBGM, "bgm1");
  EXPECT_EQ(audio.oldBGM, "bgm1");
}

TEST_F(AudioEngineTest, StopThenResumePlaysTheLastTrackAgain) {
  AudioEngine& audio = Started();
  audio.PlayMusic("title");
  // Stopping clears curBGM but keeps oldBGM, and that is the name ResumeMusic goes back to.
  audio.StopMusic(0);
  EXPECT_EQ(audio.curBGM, "");
  EXPECT_EQ(audio.oldBGM, "title");
  EXPECT_EQ(recorder->music, "");
  audio.ResumeMusic();
  EXPECT_EQ(Count("music", "Sound/title"), 2);
  EXPECT_EQ(recorder->music, "Sound/title");
  // With the track already running again, another resume must not restart it; the count stays at
  // 2, one from PlayMusic and one from the first resume.
  audio.ResumeMusic();
  EXPECT_EQ(Count("music", "Sound/title"), 2);
}

TEST_F(AudioEngineTest, ATrackChosenWhileMusicIsOffStartsWhenMusicComesBack) {
  AudioEngine& audio = Started();
  audio.MusicSwitch = false;
  // With music off the choice is still remembered in curBGM though nothing is sent. ResumeMusic
  // must therefore not take a filled curBGM as proof that the track is playing.
  audio.PlayMusic("x");
  EXPECT_EQ(Count("music"), 0);
  EXPECT_EQ(audio.curBGM, "x");
  audio.MusicSwitch = true;
  audio.ResumeMusic();
  EXPECT_EQ(Count("music", "Sound/x"), 1);
  audio.PlayMusic("y");
  EXPECT_EQ(Count("music", "Sound/y"), 1);
  EXPECT_EQ(recorder->music, "Sound/y");
}

TEST_F(AudioEngineTest, EffectsOffPlayNothing) {
  AudioEngine& audio = Started();
  audio.SFXSwitch = false;
  // Callers must expect a null sound object whenever effects are off.
  EXPECT_EQ(audio.PlayEffect("Se12", nullptr, 1), nullptr);
  EXPECT_EQ(audio.PlayAfter("Se12", "Se2"), nullptr);
  EXPECT_EQ(Count("play"), 0);
}

TEST_F(AudioEngineTest, AnEffectPlaysItsItemUnderTheMainCamera) {
  // With no parent given, the sound is attached to the object named "Main Camera", so that has to
  // exist before the effect is played.
  GameObject* camera = CreateGameObject("Main Camera");
  AudioEngine& audio = Started();
  GameObject* sound = audio.PlayEffect("Se12.wav", nullptr, 0.5f);
  ASSERT_NE(sound, nullptr);
  ASSERT_EQ(Count("play", "Sound/se12"), 1);
  EXPECT_FLOAT_EQ(recorder->calls.back().value, 0.5f);
  EXPECT_EQ(sound->parent(), camera);
  EXPECT_TRUE(audio.IsPlaying("Se12"));
  EXPECT_EQ(audio.PlayEffect("Unknown", nullptr, 1), nullptr);
}

TEST_F(AudioEngineTest, PlayAfterQueuesTheSecondSound) {
  AudioEngine& audio = Started();
  EXPECT_NE(audio.PlayAfter("Se12", "Se2"), nullptr);
  EXPECT_EQ(Count("play", "Sound/se12"), 1);
  // The second sound must wait, so it's still missing right after the call and appears only once
  // frames have run.
  EXPECT_EQ(Count("play", "Sound/se2"), 0);
  Engine::Get().RunFrames(40);
  EXPECT_EQ(Count("play", "Sound/se2"), 1);
}

TEST_F(AudioEngineTest, GlobalVolumeIsClampedAndOnlyChangesReachTheToolkit) {
  AudioEngine& audio = Started();
  audio.PlayMusic("title");
  struct Step {
    float asked;
    int calls;
    float volume;
  };
  // The call numbers are running totals. 1.5 is clamped to 1, which is already the volume, so
  // nothing is sent; 0.5 sends one call, its repeat none, and -1 is clamped to 0 and sends the
  // second.
  for (Step step : {Step{1.5f, 0, 1}, Step{0.5f, 1, 0.5f}, Step{0.5f, 1, 0.5f}, Step{-1, 2, 0}}) {
    audio.SoundVolumCtrl(step.asked);
    EXPECT_EQ(Count("music-volume"), step.calls) << step.asked;
    EXPECT_FLOAT_EQ(audio.globleVolume, step.volume) << step.asked;
  }
  EXPECT_FLOAT_EQ(recorder->calls.back().value, 0);
}

TEST_F(AudioEngineTest, InitReadsTheStoredSwitchesAndBuildsOneController) {
  // Stored before Started, because initialisation reads it: 2 means music off. Nothing is stored
  // for effects, which therefore stay on.
  Engine::Get().settings().SetInt("music", 2);
  AudioEngine& audio = Started();
  // A second initialisation must keep the existing controller and not add another to the scene.
  audio.InitAudioController();
  GameObject* first = audio.audioController.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CurrentScene().FindObjectsOfType<AudioController>().size(), 1u);
  EXPECT_FALSE(audio.MusicSwitch);
  EXPECT_TRUE(audio.SFXSwitch);
}

TEST_F(AudioEngineTest, ItemsMayBeChildNodesOfTheControllerTemplate) {
  // This key is lower case and has no extension, yet the lookup still finds it.
  MemoryAssets::Install().Add("prefab/audiocontroller", R"({"name": "AudioController", "components": [
    {"type": "AudioController", "categories": [{"name": "SFX", "volume": 0.5}, {"name": "Music", "volume": 1}]}],
    "children": [
      {"name": "Se3", "components": [{"type": "SoundItem", "category": "SFX", "clip": "sound/se3", "volume": 1, "loop": false}]},
      {"name": "title", "components": [{"type": "SoundItem", "category": "Music", "clip": "sound/title", "volume": 1, "loop": true}]}]})");
  AudioEngine& audio = AudioEngine::GetInstance();
  audio.InitAudioController();
  ASSERT_NE(audio.PlayEffect("Se3.wav", nullptr, 1), nullptr);
  // The volumes multiply: 1 asked * 1 for the item * 0.5 for the SFX category.
  EXPECT_FLOAT_EQ(recorder->calls.back().value, 0.5f);
  audio.PlayMusic("title");
  EXPECT_EQ(recorder->music, "sound/title");
  EXPECT_TRUE(recorder->calls.back().loop);
}

TEST_F(AudioEngineTest, AMissingControllerTemplateIsLoggedAndLaterCallsPlayNothing) {
  // A fresh install without any entry replaces the one from SetUp, so the template can't be found.
  MemoryAssets::Install();
  LogCapture log;
  AudioEngine& audio = Started();
  EXPECT_TRUE(log.Contains("audioControllerPrefab not found !!!!!!!!!!!!!"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.All();
  // From here on there's no controller, and each call has to cope with that without reaching the
  // backend, the volume change included.
  audio.PlayMusic("title");
  EXPECT_EQ(audio.PlayEffect("Se12", nullptr, 1), nullptr);
  audio.SoundVolumCtrl(0.3f);
  audio.StopAll();
  EXPECT_FALSE(audio.IsPlaying("title"));
  EXPECT_TRUE(recorder->calls.empty());
}

}  // namespace
