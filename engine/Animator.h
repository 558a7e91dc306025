// The small clip animator: named clips of key frames for scale, alpha and local position. Play
// switches at once and resets the clip time there and then, so normalizedTime reads 0 right after.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Keyframe {
  float time = 0;
  Vec3 value;  // alpha keys use x
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<Keyframe> scale;
  std::vector<Keyframe> alpha;     // graphics and sprites of the object and below
  std::vector<Keyframe> position;  // local
};

class Animator : public Component {
 public:
  bool unscaledTime = false;
  std::string defaultState;  // played when the animator wakes

  void AddClip(AnimationClip clip);
  const std::vector<AnimationClip>& clips() const { return clips_; }
  // Unknown states log a warning and change nothing.
  void Play(const std::string& state);
  const std::string& currentState() const { return state_; }
  bool IsPlaying(const std::string& state) const { return state_ == state; }
  // Clip time over clip length; past 1 once a clip that does not loop has ended.
  float normalizedTime() const;
  // Play switches at once; there are no blended transitions.
  bool IsInTransition() const { return false; }

  void Awake() override;
  void Update() override;

 private:
  const AnimationClip* Current() const;
  void Apply();

  std::vector<AnimationClip> clips_;
  std::string state_;
  float time_ = 0;
};

// The value of key frames at `time`: linear between keys, held before the first and after the last.
Vec3 Sample(const std::vector<Keyframe>& keys, float time);

}  // namespace engine
