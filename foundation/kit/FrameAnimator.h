// Plays a list of sprites as a flip-book on one sprite renderer or UI image, at most one new frame
// per engine frame, with per-frame offsets and one mirrored frame.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/kit/ILRBehaviour.h"

class FrameAnimator : public ILRBehaviour {
 public:
  using Frames = std::vector<std::shared_ptr<engine::Sprite>>;

  // Binds a sprite renderer (preferred) or a UI image of the object; makes the animation endless.
  void Init(engine::GameObject* target);
  void Init(engine::SpriteRenderer* target);
  void Init(engine::Image* target);

  const Frames& GetFrames() const { return frames; }
  void SetFrames(Frames list) { frames = std::move(list); }
  float Framerate() const { return framerate; }
  void SetFramerate(float seconds) { framerate = seconds; }
  bool IgnoreTimeScale() const { return ignoreTimeScale; }
  void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale = ignore; }
  int Loop() const { return loop; }
  void SetLoop(int passes) {
    loop = passes;
    nowLoop = passes;
  }

  // -1 keeps the current position.
  void Play(int startIndex);
  void Pause();
  void Stop();
  void Reset() { currentFrameIndex = 0; }
  void SetCurrentFrameIndex(int index);
  void SetPos();
  void ClearPos();
  bool IsOver() const { return loop >= 0 && nowLoop <= 0 && !isPlay; }
  float FrameTime() const { return framerate * static_cast<float>(frames.size()); }

  void Update() override;
  // One step: the end of a pass when the index has run past the list, then the next frame.
  void DoUpdate();

  std::string nowAnim;
  Frames frames;
  std::vector<int> posX;  // empty: no per-frame positions
  std::vector<int> posY;
  float framerate = 0.1f;
  float nowFrameTime = 0;
  bool ignoreTimeScale = false;
  int loop = -1;
  int nowLoop = 0;
  std::function<void()> FinishEvent;
  std::function<void()> PlayEvent;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  int currentFrameIndex = 0;
  bool isPlay = false;
  bool setNativeSize = false;
  int flipXIndex = -1;

 private:
  void Show(int index);
  // Counts Play, Pause and Stop, so a step can tell that its finish handler took over.
  unsigned controlCount = 0;
  bool InRange(int index) const { return index >= 0 && index < static_cast<int>(frames.size()); }
};
