// The frame animator.
#include "foundation/kit/FrameAnimator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

void FrameAnimator::Init(engine::GameObject* target) {
  // A missing target binds nothing but still makes the animation endless.
  if (target) {
    if (auto* renderer = target->GetComponent<engine::SpriteRenderer>()) return Init(renderer);
    if (auto* img = target->GetComponent<engine::Image>()) return Init(img);
  }
  loop = -1;
  nowLoop = -1;
}

void FrameAnimator::Init(engine::SpriteRenderer* target) {
  spriteRenderer = target;
  loop = -1;
  nowLoop = -1;
}

void FrameAnimator::Init(engine::Image* target) {
  image = target;
  setNativeSize = true;
  loop = -1;
  nowLoop = -1;
}

void FrameAnimator::Play(int startIndex) {
  ++controlCount;
  if (PlayEvent) PlayEvent();
  isPlay = true;
  nowLoop = loop;
  if (auto* renderer = spriteRenderer.Get()) renderer->transform().SetLocalPosition({0, 0, 0});
  if (frames.empty()) {
    engine::Log::Error("Play 帧数据 为空");
    return;
  }
  if (startIndex == -1)
    SetPos();
  else
    SetCurrentFrameIndex(startIndex);
}

void FrameAnimator::Pause() {
  ++controlCount;
  if (FinishEvent) FinishEvent();
  isPlay = false;
}

void FrameAnimator::Stop() {
  ++controlCount;
  if (FinishEvent) FinishEvent();
  isPlay = false;
  currentFrameIndex = 0;
}

void FrameAnimator::SetCurrentFrameIndex(int index) {
  currentFrameIndex = index;
  nowFrameTime = 0;
  if (InRange(index)) {
    if (auto* renderer = spriteRenderer.Get()) {
      renderer->sprite = frames[static_cast<size_t>(index)];
    } else if (auto* img = image.Get()) {
      img->sprite = frames[static_cast<size_t>(index)];
      if (setNativeSize) img->SetNativeSize();
    }
  }
  SetPos();
}

void FrameAnimator::SetPos() {
  engine::SpriteRenderer* renderer = spriteRenderer.Get();
  if (!renderer) return;
  engine::Transform& transform = renderer->transform();
  // Past either end the nearest entry holds, so a short list never reads out of range.
  auto entry = [this](const std::vector<int>& list) {
    int last = static_cast<int>(list.size()) - 1;
    return static_cast<float>(list[static_cast<size_t>(std::clamp(currentFrameIndex, 0, last))]);
  };
  if (!posX.empty()) {
    engine::Vec3 at = transform.localPosition();
    transform.SetLocalPosition({entry(posX), at.y, 0});
  }
  if (!posY.empty()) {
    engine::Vec3 at = transform.localPosition();
    transform.SetLocalPosition({at.x, entry(posY), 0});
  }
}

void FrameAnimator::ClearPos() {
  posX.clear();
  posY.clear();
  if (auto* renderer = spriteRenderer.Get()) renderer->transform().SetLocalPosition({0, 0, 0});
}

void FrameAnimator::Update() {
  if (!isPlay) return;
  if (frames.empty()) {
    engine::Log::Error("Update 帧数据 为空");
    return;
  }
  const engine::Time& time = engine::GetTime();
  float t = nowFrameTime + (ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
  if (t >= framerate) {
    // One step per engine frame; a larger remainder carries into the next frames.
    nowFrameTime = t - framerate;
    DoUpdate();
  } else {
    nowFrameTime = t;
  }
}

void FrameAnimator::DoUpdate() {
  if (frames.empty()) return;
  int count = static_cast<int>(frames.size());
  if (currentFrameIndex < 0) currentFrameIndex = 0;
  if (currentFrameIndex >= count) {
    // FinishEvent may stop, restart or destroy this animator; only touch it while it lives, and
    // leave it as the handler put it when it played, paused or stopped it (a chained animation
    // must not lose a pass or jump to its last frame).
    engine::Ref<FrameAnimator> self(this);
    unsigned before = controlCount;
    if (FinishEvent) FinishEvent();
    if (!self || frames.empty() || controlCount != before) return;
    count = static_cast<int>(frames.size());
    if (loop < 0) {
      currentFrameIndex = 0;
    } else {
      --nowLoop;
      if (nowLoop >= 1) {
        currentFrameIndex = 0;
      } else {
        isPlay = false;
        currentFrameIndex = count - 1;
      }
    }
  }
  Show(currentFrameIndex);
  ++currentFrameIndex;
}

void FrameAnimator::Show(int index) {
  if (!InRange(index)) return;
  const auto& sprite = frames[static_cast<size_t>(index)];
  if (auto* renderer = spriteRenderer.Get()) {
    renderer->sprite = sprite;
    SetPos();
    if (flipXIndex != -1) {
      bool mirrored = index == flipXIndex;
      if (renderer->flipX != mirrored) renderer->flipX = mirrored;
    }
  } else if (auto* img = image.Get()) {
    img->sprite = sprite;
    if (setNativeSize) img->SetNativeSize();
  }
}
