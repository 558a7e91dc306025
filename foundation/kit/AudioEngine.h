// The one way the game plays sound: effects by name and one music track at a time, over the
// engine's audio controller, honouring the player's "music" and "sfx" switches.
#pragma once
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/kit/Singleton.h"
#include "foundation/shell/LaunchServices.h"

struct AudioConfig {
  static constexpr const char* AudioControllerPath = "prefab/audiocontroller";
  static inline const std::vector<std::string> EffectCategory = {"SFX"};
  static inline const std::vector<std::string> MusicCategory = {"Music"};
};

class AudioEngine : public Singleton<AudioEngine> {
 public:
  static AudioEngine& GetInstance() { return Instance(); }

  // Builds the controller from its template once and reads the stored switches.
  void InitAudioController();
  void SetStartMusicVolum();

  // Null when effects are off or the item is unknown. `parentObj` is not used: effects follow the
  // main camera.
  engine::GameObject* PlayEffect(const std::string& clip, engine::Transform* parentObj = nullptr, float volume = 1);
  engine::GameObject* PlayAfter(const std::string& curClip, const std::string& nextClip);
  void PlayMusic(const std::string& clip);
  void StopMusic(float fadeOut);
  void ResumeMusic();
  void SoundVolumCtrl(float volum);
  void Stop(const std::string& clip);
  void StopAll();
  void PauseAll();
  void UnpauseAll();
  bool IsPlaying(const std::string& clip) const;
  void DestoryAudioController();

  bool MusicSwitch = true;
  bool SFXSwitch = true;
  std::string curBGM;
  std::string oldBGM;
  float globleVolume = 1;
  engine::Ref<engine::GameObject> audioController;

  // "Se12.wav" → "Se12".
  static std::string CutExtension(const std::string& clip);

 private:
  engine::AudioController* Controller() const;
};

// The launcher's view of the facade.
class AudioEngineLaunch : public LaunchAudio {
 public:
  void InitAudioController() override { AudioEngine::GetInstance().InitAudioController(); }
  void SetStartMusicVolum() override { AudioEngine::GetInstance().SetStartMusicVolum(); }
  // Effects find the "Main Camera" themselves; music is not placed in the scene.
  void SetMusicParent(engine::Transform*) override {}
};
