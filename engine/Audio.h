// The audio toolkit: named sound items in categories, held by a controller built from a template,
// played through a backend (SDL_mixer in the window, a recording one headless and in tests).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

namespace engine {

class GameObject;

struct SoundItem {
  std::string name;      // "Se12", "title"
  std::string clip;      // asset path of the sound file, e.g. "Sound/se12"
  std::string category;  // "SFX" or "Music"
  float volume = 1;
  bool loop = false;
};

// Plays clips on channels. Volumes are final (item × category × global).
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // A channel id above 0, or 0 when nothing could play.
  virtual int Play(const std::string& clip, float volume, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  virtual bool IsPlaying(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  virtual void PlayMusic(const std::string& clip, float volume, bool loop) = 0;
  virtual void StopMusic(float fadeOutSeconds) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;
  virtual void StopAll() = 0;
};

// Records every request; a sound counts as playing for `clipSeconds` of unscaled engine time.
class RecordingAudioBackend : public AudioBackend {
 public:
  struct Call {
    std::string op;  // "play", "stop", "volume", "music", "stop-music", "music-volume", "pause", "resume", "stop-all"
    std::string clip;
    float value = 0;  // volume or fade-out
    bool loop = false;
  };
  explicit RecordingAudioBackend(double clipSeconds = 0.5) : clipSeconds_(clipSeconds) {}
  int Play(const std::string& clip, float volume, bool loop) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) override;
  void SetVolume(int channel, float volume) override;
  void PlayMusic(const std::string& clip, float volume, bool loop) override;
  void StopMusic(float fadeOutSeconds) override;
  void SetMusicVolume(float volume) override;
  void PauseAll() override;
  void ResumeAll() override;
  void StopAll() override;

  std::vector<Call> calls;
  std::string music;  // the clip playing as music, "" when none

 private:
  double clipSeconds_;
  int nextChannel_ = 1;
  std::map<int, double> endsAt_;  // channel → unscaled time it ends (loops: never)
};

// A playing sound: an object the caller may parent; destroyed when the sound ends.
class SoundSource : public Component {
 public:
  std::string item;
  int channel = 0;
  void OnDestroy() override;
};

// One sound item in a controller template: a child object named after the item.
class SoundItemSource : public Component {
 public:
  std::string category;
  std::string clip;
  float volume = 1;
  bool loop = false;
};

// Holds the sound items: those listed in its properties and those of SoundItem children
// (gathered on first use, after the template has been built).
//   properties: {"categories": [{"name", "volume"}], "items": [{"name", "clip", "category", "volume", "loop"}]}
class AudioController : public Component {
 public:
  void ReadProperties(const Json& properties);
  void Update() override;

  const SoundItem* FindItem(const std::string& name) const;

  // The toolkit's operations.
  GameObject* Play(const std::string& name, float volume, float delay = 0, float startTime = 0);
  GameObject* PlayAfter(GameObject* playing, const std::string& name, float volume);
  void PlayMusic(const std::string& name, float volume);
  void StopMusic(float fadeOutSeconds);
  void SetGlobalVolume(float volume);
  float GlobalVolume() const { return globalVolume_; }
  void SetCategoryVolume(const std::string& category, float volume);
  float CategoryVolume(const std::string& category) const;
  void Stop(const std::string& name);
  void StopAll();
  void PauseAll();
  void UnpauseAll();
  bool IsPlaying(const std::string& name) const;

  std::vector<SoundItem> items;

 private:
  void GatherChildItems();
  bool gathered_ = false;
  struct Queued {
    Ref<GameObject> after;
    std::string name;
    float volume;
    Ref<GameObject> placeholder;
  };
  GameObject* StartSound(const SoundItem& item, float volume, GameObject* existing);
  float FinalVolume(const SoundItem& item, float volume) const;
  std::map<std::string, float> categoryVolumes_;
  float globalVolume_ = 1;
  std::string musicItem_;
  float musicVolume_ = 1;
  std::vector<Ref<GameObject>> playing_;
  std::vector<Queued> queued_;
  struct Delayed {
    Ref<GameObject> placeholder;
    CallHandle call;
  };
  std::vector<Delayed> delayed_;  // sounds waiting out their delay; Stop cancels them
};

}  // namespace engine
