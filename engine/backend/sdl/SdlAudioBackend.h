// Sound through SDL_mixer: effects on mixer channels, one music track.
#pragma once
#include <map>
#include <string>

#include "engine/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudioBackend : public AudioBackend {
 public:
  // Opens the audio device; when that fails every call is silent (IsOpen() is false).
  SdlAudioBackend();
  ~SdlAudioBackend() override;
  bool IsOpen() const { return open_; }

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

 private:
  Mix_Chunk* Chunk(const std::string& clip);
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  Mix_Music* music_ = nullptr;
  std::string musicClip_;
  std::string musicBytes_;
  // Channel ids handed out are mixer channel + 1 with a generation, so a stale id never stops a
  // newer sound on the same mixer channel.
  std::map<int, int> channelOfId_;
  std::map<int, int> idOnChannel_;
  int nextId_ = 1;
};

}  // namespace engine
