// The audio toolkit.
#include "engine/Audio.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

// Keeps named sound items and plays them through the engine's audio backend; a recording backend
// logs the requests instead of making sound. The controller turns an item into a backend channel
// held by a SoundSource object, and destroying that object stops the channel. Delayed and queued
// sounds get their object at once as a placeholder, which StartSound later fills with a channel.
// Update starts queued sounds and then removes the objects of ended ones. Music has no such
// object: it is tracked by item name and requested volume.
int RecordingAudioBackend::Play(const std::string& clip, float volume, bool loop) {
  calls.push_back({"play", clip, volume, loop});
  int channel = nextChannel_++;
  double now = Engine::Get().time().unscaledTime;
  // With the default 0.5 seconds, a sound started at time 10 counts as playing until 10.5; a loop
  // gets an end that is never reached.
  endsAt_[channel] = loop ? 1e300 : now + clipSeconds_;
  return channel;
}

void RecordingAudioBackend::Stop(int channel) {
  // The entry stays after a sound has run out, so a late stop is still logged, but a second stop
  // of the same channel is not.
  if (endsAt_.erase(channel) > 0) calls.push_back({"stop", "", 0, false});
}

bool RecordingAudioBackend::IsPlaying(int channel) {
  auto it = endsAt_.find(channel);
  return it != endsAt_.end() && Engine::Get().time().unscaledTime < it->second;
}

void RecordingAudioBackend::SetVolume(int channel, float volume) { calls.push_back({"volume", "", volume, false}); }

void RecordingAudioBackend::PlayMusic(const std::string& clip, float volume, bool loop) {
  calls.push_back({"music", clip, volume, loop});
  music = clip;
}

void RecordingAudioBackend::StopMusic(float fadeOutSeconds) {
  // Logged before the name is cleared, so the record shows which clip was stopped.
  calls.push_back({"stop-music", music, fadeOutSeconds, false});
  music.clear();
}

void RecordingAudioBackend::SetMusicVolume(float volume) { calls.push_back({"music-volume", "", volume, false}); }
void RecordingAudioBackend::PauseAll() { calls.push_back({"pause", "", 0, false}); }
void RecordingAudioBackend::ResumeAll() { calls.push_back({"resume", "", 0, false}); }

void RecordingAudioBackend::StopAll() {
  calls.push_back({"stop-all", "", 0, false});
  endsAt_.clear();
  music.clear();
}

void SoundSource::OnDestroy() {
  // Channel 0 means nothing was started or the sound has already ended, so there is nothing to
  // stop.
  if (channel > 0) Engine::Get().audio().Stop(channel);
  channel = 0;
}

void AudioController::ReadProperties(const Json& properties) {
  items.clear();
  const Json& categories = Member(properties, "categories");
  if (categories.is_array())
    for (const Json& row : categories)
      if (!ReadText(row, "name").empty())
        SetCategoryVolume(ReadText(row, "name"), Member(row, "volume").is_number() ? ReadFloat(row, "volume") : 1.0f);
  const Json& list = Member(properties, "items");
  if (!list.is_array()) return;
  for (const Json& row : list) {
    SoundItem item;
    item.name = ReadText(row, "name");
    item.clip = ReadText(row, "clip");
    item.category = ReadText(row, "category");
    // A missing volume means 1, while an explicit 0 is kept as silence.
    item.volume = Member(row, "volume").is_number() ? ReadFloat(row, "volume") : 1.0f;
    item.loop = ReadBool(row, "loop");
    if (item.name.empty()) {
      Log::Warning("audio controller: an item without a name is skipped");
      continue;
    }
    items.push_back(std::move(item));
  }
}

void AudioController::GatherChildItems() {
  // Must be set before the loop: FindItem is called inside it and would otherwise start gathering
  // again without end.
  gathered_ = true;
  for (SoundItemSource* source : gameObject()->GetComponentsInChildren<SoundItemSource>(true)) {
    // A name already present wins, so items from the properties take precedence over children, and
    // an earlier child over a later one.
    if (FindItem(source->gameObject()->name())) continue;
    items.push_back({source->gameObject()->name(), source->clip, source->category, source->volume, source->loop});
  }
}

const SoundItem* AudioController::FindItem(const std::string& name) const {
  if (!gathered_) const_cast<AudioController*>(this)->GatherChildItems();
  // The pointer refers into items, so it holds only until that list changes.
  for (auto& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

float AudioController::CategoryVolume(const std::string& category) const {
  auto it = categoryVolumes_.find(category);
  return it == categoryVolumes_.end() ? 1.0f : it->second;
}

float AudioController::FinalVolume(const SoundItem& item, float volume) const {
  // An item at 0.8 played at 0.5 in a category at 0.5 with global volume 1 gives 0.2. Only the
  // product is clamped, so an item volume above 1 can offset a low category volume.
  return std::clamp(item.volume * volume * CategoryVolume(item.category) * globalVolume_, 0.0f, 1.0f);
}

// Starts the item and ties its channel to an object: a new one, or the placeholder the caller was
// already given, so that reference stays valid once the sound begins.
GameObject* AudioController::StartSound(const SoundItem& item, float volume, GameObject* existing) {
  int channel = Engine::Get().audio().Play(item.clip, FinalVolume(item, volume), item.loop);
  GameObject* object = existing ? existing : CreateGameObject("Sound " + item.name);
  auto* source = object->GetComponent<SoundSource>();
  if (!source) source = object->AddComponent<SoundSource>();
  source->item = item.name;
  source->channel = channel;
  // A delayed placeholder is already listed, while a queued one is not; the search keeps the
  // object from being listed twice.
  if (std::find(playing_.begin(), playing_.end(), object) == playing_.end()) playing_.emplace_back(object);
  return object;
}

GameObject* AudioController::Play(const std::string& name, float volume, float delay, float startTime) {
  const SoundItem* item = FindItem(name);
  if (!item) return nullptr;
  if (delay <= 0) return StartSound(*item, volume, nullptr);
  GameObject* object = CreateGameObject("Sound " + name);
  object->AddComponent<SoundSource>()->item = name;
  Ref<GameObject> ref(object);
  Ref<AudioController> self(this);
  std::string itemName = name;
  // Listed as playing from now on, so Stop and StopAll reach it before it starts.
  playing_.push_back(ref);
  // The item is looked up again by name when the delay ends, because a pointer into items may no
  // longer hold by then. Both references are checked since the controller or the placeholder may
  // be gone.
  CallHandle call = After(
      delay,
      [self, ref, itemName, volume] {
        if (!self || !ref) return;
        if (const SoundItem* found = self->FindItem(itemName)) self->StartSound(*found, volume, ref.Get());
      },
      gameObject());
  delayed_.push_back({ref, call});
  return object;
}

// Queues a sound behind another one. The placeholder returned stays silent in queued_ until Update
// finds the earlier sound finished; with no earlier sound the item starts at once.
GameObject* AudioController::PlayAfter(GameObject* playing, const std::string& name, float volume) {
  const SoundItem* item = FindItem(name);
  if (!item) return nullptr;
  if (!playing) return StartSound(*item, volume, nullptr);
  GameObject* placeholder = CreateGameObject("Sound " + name);
  placeholder->AddComponent<SoundSource>()->item = name;
  queued_.push_back({Ref<GameObject>(playing), name, volume, Ref<GameObject>(placeholder)});
  return placeholder;
}

void AudioController::PlayMusic(const std::string& name, float volume) {
  const SoundItem* item = FindItem(name);
  if (!item) {
    Log::Warning("no music item " + name);
    return;
  }
  // Name and requested volume are kept so that later global or category changes can work out the
  // music volume anew.
  musicItem_ = name;
  musicVolume_ = volume;
  // Music loops whatever the item's own loop flag says.
  Engine::Get().audio().PlayMusic(item->clip, FinalVolume(*item, volume), true);
}

void AudioController::StopMusic(float fadeOutSeconds) {
  musicItem_.clear();
  Engine::Get().audio().StopMusic(fadeOutSeconds);
}

void AudioController::SetGlobalVolume(float volume) {
  // Only the music is adjusted right away; sounds pick up the new value when they are started.
  globalVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (musicItem_.empty()) return;
  if (const SoundItem* music = FindItem(musicItem_))
    Engine::Get().audio().SetMusicVolume(FinalVolume(*music, musicVolume_));
}

void AudioController::SetCategoryVolume(const std::string& category, float volume) {
  categoryVolumes_[category] = std::clamp(volume, 0.0f, 1.0f);
  if (musicItem_.empty()) return;
  if (const SoundItem* music = FindItem(musicItem_); music && music->category == category)
    Engine::Get().audio().SetMusicVolume(FinalVolume(*music, musicVolume_));
}

// Destroys the objects playing this item, and SoundSource::OnDestroy then stops their channels.
// Music of the same name is ended too.
void AudioController::Stop(const std::string& name) {
  for (auto& ref : playing_)
    if (GameObject* object = ref.Get())
      if (auto* source = object->GetComponent<SoundSource>(); source && source->item == name) Destroy(object);
  // Entries whose call has already run are dropped; one whose placeholder is gone has its call
  // cancelled first.
  std::erase_if(delayed_, [](Delayed& d) {
    if (d.placeholder) return !d.call.IsPending();
    d.call.Cancel();
    return true;
  });
  if (name == musicItem_) StopMusic(0);
}

void AudioController::StopAll() {
  for (auto& ref : playing_)
    if (GameObject* object = ref.Get()) Destroy(object);
  playing_.clear();
  for (auto& delayed : delayed_) delayed.call.Cancel();
  delayed_.clear();
  for (auto& queued : queued_)
    if (GameObject* object = queued.placeholder.Get()) Destroy(object);
  queued_.clear();
  // Without this, a later volume change would still be sent for music that has stopped.
  musicItem_.clear();
  Engine::Get().audio().StopAll();
}

void AudioController::PauseAll() { Engine::Get().audio().PauseAll(); }
void AudioController::UnpauseAll() { Engine::Get().audio().ResumeAll(); }

bool AudioController::IsPlaying(const std::string& name) const {
  // The empty check matters because musicItem_ is empty when no music is set, and an empty name
  // would match it.
  if (!name.empty() && name == musicItem_) return true;
  for (auto& ref : playing_)
    if (GameObject* object = ref.Get())
      if (auto* source = object->GetComponent<SoundSource>();
          source && source->item == name && Engine::Get().audio().IsPlaying(source->channel))
        return true;
  return false;
}

void AudioController::Update() {
  AudioBackend& backend = Engine::Get().audio();
  // Start what waited for a sound that has ended (or was destroyed).
  std::vector<Queued> waiting;
  for (auto& queued : queued_) {
    GameObject* before = queued.after.Get();
    auto* source = before ? before->GetComponent<SoundSource>() : nullptr;
    // A sound that was destroyed counts as finished, so its follower starts rather than waiting
    // forever.
    bool beforeDone = !source || !backend.IsPlaying(source->channel);
    if (!beforeDone) {
      waiting.push_back(queued);
      continue;
    }
    // If the caller has destroyed the placeholder, the queued sound is dropped without playing.
    if (GameObject* placeholder = queued.placeholder.Get())
      if (const SoundItem* item = FindItem(queued.name)) StartSound(*item, queued.volume, placeholder);
  }
  // Replaced before the clean-up below, which must see only the entries that still wait.
  queued_ = std::move(waiting);
  std::erase_if(delayed_, [](const Delayed& d) { return !d.call.IsPending(); });
  // Sound objects go away when their sound has ended.
  std::vector<Ref<GameObject>> still;
  for (auto& ref : playing_) {
    GameObject* object = ref.Get();
    if (!object) continue;
    auto* source = object->GetComponent<SoundSource>();
    bool waitingForQueue = false;
    for (auto& queued : queued_) waitingForQueue |= queued.after == object;
    // A delayed placeholder is listed with channel 0 until it starts; the channel test keeps it
    // from being taken for an ended sound.
    if (source && source->channel > 0 && !backend.IsPlaying(source->channel) && !waitingForQueue) {
      // Cleared first so that OnDestroy does not send a stop for a sound that ended by itself.
      source->channel = 0;
      Destroy(object);
      continue;
    }
    still.push_back(ref);
  }
  playing_ = std::move(still);
}

}  // namespace engine
