// The audio facade.
#include "foundation/kit/AudioEngine.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"

using engine::AudioController;
using engine::GameObject;

namespace {

// Effects are parented to the view's camera so they stay with it.
engine::Transform* MainCameraTransform() {
  // Looked up by name on each call, so no pointer to an old scene's camera is kept. The result is
  // null when the scene has no object of that name.
  GameObject* camera = engine::CurrentScene().Find("Main Camera");
  return camera ? &camera->transform() : nullptr;
}

}  // namespace

// The cut is at the first dot, so "Bgm.loop.wav" gives "Bgm". A name without a dot comes back
// unchanged.
std::string AudioEngine::CutExtension(const std::string& clip) {
  size_t dot = clip.find('.');
  return dot == std::string::npos ? clip : clip.substr(0, dot);
}

// Resolved afresh through the reference on each call. The result is null before
// InitAudioController has succeeded and after the object is destroyed, which is why callers test
// it before use.
AudioController* AudioEngine::Controller() const {
  GameObject* object = audioController.Get();
  return object ? object->GetComponentInChildren<AudioController>(true) : nullptr;
}

void AudioEngine::InitAudioController() {
  // A repeated call keeps the live controller. After a failed load the reference is still empty,
  // so a later call tries again.
  if (audioController) return;
  auto made = engine::Engine::Get().templates().TryInstantiate(AudioConfig::AudioControllerPath);
  if (!made.root) {
    // One line says it; the loader's reason, when it has one, goes on the same line.
    engine::Log::Error("audioControllerPrefab not found !!!!!!!!!!!!!" + (made.error.empty() ? "" : ": " + made.error));
    return;
  }
  audioController = made.root;
  globleVolume = 1;
  auto& settings = engine::Engine::Get().settings();
  // Both switches default to on, and any stored value other than 1 reads as off.
  MusicSwitch = settings.GetInt("music", 1) == 1;
  SFXSwitch = settings.GetInt("sfx", 1) == 1;
  SoundVolumCtrl(globleVolume);
}

// Effects are set to full here as well as music. These are per-category levels, apart from the
// global level that SoundVolumCtrl sets.
void AudioEngine::SetStartMusicVolum() {
  AudioController* controller = Controller();
  if (!controller) return;
  for (auto& category : AudioConfig::EffectCategory) controller->SetCategoryVolume(category, 1);
  for (auto& category : AudioConfig::MusicCategory) controller->SetCategoryVolume(category, 1);
}

GameObject* AudioEngine::PlayEffect(const std::string& clip, engine::Transform*, float volume) {
  if (!SFXSwitch) return nullptr;
  AudioController* controller = Controller();
  if (!controller) return nullptr;
  // The item is looked up without its file extension. Without a main camera the sound still plays
  // and is returned, just not reparented.
  GameObject* sound = controller->Play(CutExtension(clip), volume, 0, 0);
  if (sound)
    if (engine::Transform* camera = MainCameraTransform()) sound->transform().SetParent(camera, true);
  return sound;
}

// The first sound goes through PlayEffect, so it gets the same switch check, name cut and camera
// parent. Its object, which may be null, tells the controller what the second sound follows.
GameObject* AudioEngine::PlayAfter(const std::string& curClip, const std::string& nextClip) {
  GameObject* first = PlayEffect(curClip, nullptr, 1);
  if (!SFXSwitch) return nullptr;
  AudioController* controller = Controller();
  return controller ? controller->PlayAfter(first, nextClip, 1) : nullptr;
}

void AudioEngine::PlayMusic(const std::string& clip) {
  std::string name = CutExtension(clip);
  // Asking for the current track again lets it run on instead of restarting it. The comparison
  // uses the cut name, so "Bgm1.mp3" and "Bgm1" are the same track.
  if (name == curBGM) return;
  // Must come before the assignments, because StopMusic clears curBGM.
  StopMusic(0);
  curBGM = name;
  oldBGM = name;
  // The names are recorded even with music off, so ResumeMusic knows what to start once the switch
  // is on.
  if (!MusicSwitch) return;
  if (AudioController* controller = Controller()) controller->PlayMusic(name, 1);
}

// Only curBGM is cleared. oldBGM keeps the last track, and ResumeMusic relies on that to bring it
// back.
void AudioEngine::StopMusic(float fadeOut) {
  curBGM.clear();
  if (AudioController* controller = Controller()) controller->StopMusic(fadeOut);
}

void AudioEngine::ResumeMusic() {
  // A track chosen while music was off is already current; it still has to start now.
  if (!oldBGM.empty() && oldBGM == curBGM) {
    AudioController* controller = Controller();
    // The IsPlaying test keeps a track that is already sounding from starting over.
    if (MusicSwitch && controller && !controller->IsPlaying(curBGM)) controller->PlayMusic(curBGM, 1);
    return;
  }
  // Reached after StopMusic, when curBGM is empty and PlayMusic therefore starts the remembered
  // track. If no track was ever chosen, both names are empty and PlayMusic returns at once.
  PlayMusic(oldBGM);
}

void AudioEngine::SoundVolumCtrl(float volum) {
  // Out-of-range requests are pulled in before the comparison: 1.5 becomes 1, and does nothing if
  // the volume is already 1.
  float volume = std::clamp(volum, 0.0f, 1.0f);
  if (volume == globleVolume) return;
  if (AudioController* controller = Controller()) controller->SetGlobalVolume(volume);
  globleVolume = volume;
}

void AudioEngine::Stop(const std::string& clip) {
  if (AudioController* controller = Controller()) controller->Stop(clip);
}
void AudioEngine::StopAll() {
  if (AudioController* controller = Controller()) controller->StopAll();
}
void AudioEngine::PauseAll() {
  if (AudioController* controller = Controller()) controller->PauseAll();
}
void AudioEngine::UnpauseAll() {
  if (AudioController* controller = Controller()) controller->UnpauseAll();
}
bool AudioEngine::IsPlaying(const std::string& clip) const {
  AudioController* controller = Controller();
  return controller && controller->IsPlaying(clip);
}

void AudioEngine::DestoryAudioController() {
  if (GameObject* object = audioController.Get()) engine::Destroy(object);
  // Emptying the reference lets InitAudioController build a new controller later.
  audioController.Reset();
}
