// The clip animator.
#include "engine/Animator.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Plays named clips by sampling their key frames onto the object. Play picks a clip by name and
// rewinds the time, Update moves the time on, and both end in Apply, which writes scale, position
// and alpha. The current clip is looked up by name on each use, so no pointer into the clip list
// is kept.
Vec3 Sample(const std::vector<Keyframe>& keys, float time) {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    // Keys must be in ascending time, since the first one not before `time` ends the segment. Keys
    // 0 at 0 s and 10 at 2 s give 2.5 at 0.5 s.
    if (time > keys[i].time) continue;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    float span = b.time - a.time;
    return span <= 0 ? b.value : Lerp(a.value, b.value, (time - a.time) / span);
  }
  return keys.back().value;
}

void Animator::AddClip(AnimationClip clip) {
  for (auto& existing : clips_)
    if (existing.name == clip.name) {
      // The state and its time stay as they are, so a clip replaced while playing goes on from the
      // same moment.
      existing = std::move(clip);
      return;
    }
  clips_.push_back(std::move(clip));
}

const AnimationClip* Animator::Current() const {
  for (auto& clip : clips_)
    if (clip.name == state_) return &clip;
  return nullptr;
}

void Animator::Play(const std::string& state) {
  bool known = false;
  for (auto& clip : clips_) known = known || clip.name == state;
  if (!known) {
    Log::Warning("animator on " + gameObject()->name() + " has no state " + state);
    return;
  }
  state_ = state;
  time_ = 0;
  Apply();
}

float Animator::normalizedTime() const {
  const AnimationClip* clip = Current();
  if (!clip) return 0;
  return clip->length > 0 ? time_ / clip->length : 1.0f;
}

void Animator::Awake() {
  if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
  if (!Current()) return;
  const Time& time = Engine::Get().time();
  time_ += unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
  Apply();
}

void Animator::Apply() {
  const AnimationClip* clip = Current();
  if (!clip) return;
  float at = time_;
  // Only the sampling time wraps; time_ keeps growing. With length 2 and time_ 5 the sample is
  // taken at 1, while normalizedTime reads 2.5.
  if (clip->loop && clip->length > 0) at = std::fmod(at, clip->length);
  // An empty track must be skipped, or Sample's default value would overwrite the object's own
  // scale.
  if (!clip->scale.empty()) transform().SetLocalScale(Sample(clip->scale, at));
  if (!clip->position.empty()) transform().SetLocalPosition(Sample(clip->position, at));
  if (!clip->alpha.empty()) {
    float alpha = Sample(clip->alpha, at).x;
    for (Graphic* graphic : gameObject()->GetComponentsInChildren<Graphic>(true)) graphic->color.a = alpha;
    for (SpriteRenderer* sprite : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) sprite->color.a = alpha;
  }
}

}  // namespace engine
