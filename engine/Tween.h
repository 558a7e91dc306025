// Tweens and sequences (stub until the tween library lands).
#pragma once

namespace engine {

class TweenManager {
 public:
  void Update(float scaledDelta, float unscaledDelta) {}
  void KillAll(bool complete) {}
};

}  // namespace engine
