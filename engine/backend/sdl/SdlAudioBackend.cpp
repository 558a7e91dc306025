// Sound through SDL_mixer.
#include "engine/backend/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Adding 0.5 before the cast rounds to the nearest mixer step; the clamp keeps out-of-range
// volumes within 0 to MIX_MAX_VOLUME.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no audio: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("no audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(32);
  // Set only once everything above has worked; the destructor and the playing calls test it before
  // they touch the mixer.
  open_ = true;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (!open_) return;
  // Playback stops first, then music and chunks are freed, and the device closes last, so the
  // mixer never plays from freed memory.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [clip, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Chunk(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  // A failed load is stored as null too, so a missing clip is read and warned about once, not on
  // every Play. The bytes may go after loading, since the mixer decodes the clip into the chunk.
  Mix_Chunk* chunk = nullptr;
  AssetSource* assets = Engine::Get().assets();
  if (auto bytes = assets ? assets->Read(clip) : std::nullopt)
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  if (!chunk) Log::Warning("sound clip " + clip + " could not be loaded");
  chunks_[clip] = chunk;
  return chunk;
}

int SdlAudioBackend::Play(const std::string& clip, float volume, bool loop) {
  if (!open_) return 0;
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return 0;
  Mix_Volume(channel, MixVolume(volume));
  // The mixer may reuse a channel whose sound has ended. Dropping the old id here means a later
  // Stop or SetVolume with it finds nothing and leaves the new sound alone. Ids come from a
  // counter and are never 0, which Play returns on failure.
  if (auto old = idOnChannel_.find(channel); old != idOnChannel_.end()) channelOfId_.erase(old->second);
  int id = nextId_++;
  channelOfId_[id] = channel;
  idOnChannel_[channel] = id;
  return id;
}

void SdlAudioBackend::Stop(int id) {
  auto it = channelOfId_.find(id);
  if (it == channelOfId_.end()) return;
  Mix_HaltChannel(it->second);
  idOnChannel_.erase(it->second);
  channelOfId_.erase(it);
}

bool SdlAudioBackend::IsPlaying(int id) {
  auto it = channelOfId_.find(id);
  // A paused channel still counts as playing for the mixer, so this stays true after PauseAll.
  return it != channelOfId_.end() && Mix_Playing(it->second) != 0;
}

void SdlAudioBackend::SetVolume(int id, float volume) {
  auto it = channelOfId_.find(id);
  if (it != channelOfId_.end()) Mix_Volume(it->second, MixVolume(volume));
}

void SdlAudioBackend::PlayMusic(const std::string& clip, float volume, bool loop) {
  if (!open_) return;
  // The old track must be halted and freed before `musicBytes_` is replaced below, because it
  // streams from that buffer. Halting first also ends a running fade, which Mix_FreeMusic would
  // otherwise wait for.
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  AssetSource* assets = Engine::Get().assets();
  // The music streams from memory, so its bytes stay with it.
  musicBytes_ = assets ? assets->Read(clip).value_or("") : "";
  if (!musicBytes_.empty())
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size())), 1);
  if (!music_) {
    Log::Warning("music clip " + clip + " could not be loaded");
    return;
  }
  musicClip_ = clip;
  Mix_VolumeMusic(MixVolume(volume));
  // For music the count is the number of plays, so 1 means once; for channels in Play it is the
  // number of repeats, so 0 means once.
  Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudioBackend::StopMusic(float fadeOutSeconds) {
  if (!open_) return;
  if (fadeOutSeconds > 0)
    Mix_FadeOutMusic(static_cast<int>(fadeOutSeconds * 1000));
  else
    Mix_HaltMusic();
}

void SdlAudioBackend::SetMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(MixVolume(volume));
}

void SdlAudioBackend::PauseAll() {
  if (!open_) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void SdlAudioBackend::ResumeAll() {
  if (!open_) return;
  Mix_Resume(-1);
  Mix_ResumeMusic();
}

void SdlAudioBackend::StopAll() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  channelOfId_.clear();
  idOnChannel_.clear();
}

}  // namespace engine
