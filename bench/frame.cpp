// One frame of the loop: an empty scene against 5,000 objects, half of them with an updating
// component, 1,000 running tweens and a canvas of 60 clipped bars. The loaded frame also reports
// its ratio to the empty one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "foundation/kit/ExtendImage.h"

namespace {

using namespace engine;

constexpr int kObjects = 5000;
constexpr int kTweens = 1000;
constexpr int kBars = 60;

// What a typical per-frame component does: read and write its transform.
class Drifter : public Component {
 public:
  void Update() override {
    Vec3 at = transform().localPosition();
    transform().SetLocalPosition({at.x + 0.01f, at.y, at.z});
  }
};

void BuildEmptyScene() { Engine::Reset(); }

// Hit-point bars as a battle shows them: bordered sprites filled along x in clip mode.
void AddBars() {
  GameObject* canvas = CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  auto sprite = std::make_shared<Sprite>();
  sprite->region = {0, 0, 24, 8};
  sprite->border = {4, 2, 4, 2};
  for (int i = 0; i < kBars; ++i) {
    GameObject* bar = CreateGameObject("bar " + std::to_string(i), &canvas->transform());
    Transform& t = bar->transform();
    t.isRect = true;
    t.rect.anchorMin = t.rect.anchorMax = {0, 0};
    t.rect.anchoredPosition = {(i % 20) * 60.0f + 30, (i / 20) * 180.0f + 120};
    t.rect.sizeDelta = {48, 8};
    auto* image = bar->AddComponent<ExtendUI::ExtendImage>();
    image->sprite = sprite;
    image->type = Image::Type::Filled;
    image->m_SlicedClipMode = true;
    image->SetFillAmount(static_cast<float>(i % 10 + 1) / 10);
  }
}

// Half the tweens run alone (a position loop), half in two-tween sequences like a colour pulse.
void BuildLoadedScene() {
  Engine& engine = Engine::Reset();
  engine.tweens().SetCapacity(1000, 500);
  int tweens = 0;
  for (int i = 0; i < kObjects; ++i) {
    GameObject* object = CreateGameObject("unit " + std::to_string(i));
    if (i % 2 == 0) object->AddComponent<Drifter>();
    if (tweens >= kTweens || i % 4 != 1) continue;
    if (tweens < kTweens / 2) {
      TweenLocalMove(object->transform(), {100, 50, 0}, 1.0f + 0.1f * static_cast<float>(i % 7))->SetLoops(-1);
      ++tweens;
    } else {
      Transform* transform = &object->transform();
      auto sequence = NewSequence(object);
      sequence->Append(TweenScale(*transform, {2, 2, 1}, 1, Ease::Linear))
          .AppendInterval(0.2f)
          .Append(TweenScale(*transform, {1, 1, 1}, 1, Ease::Linear))
          .AppendInterval(0.2f)
          .SetLoops(-1);
      tweens += 2;
    }
  }
  AddBars();
  engine.RunFrames(2);  // components started, tweens running
}

double MeanFrameSeconds(int frames) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) Engine::Get().RunFrame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_EmptyFrame(benchmark::State& state) {
  BuildEmptyScene();
  for (auto _ : state) Engine::Get().RunFrame();
  Engine::Reset();
}
BENCHMARK(BM_EmptyFrame);

void BM_LoadedFrame(benchmark::State& state) {
  BuildEmptyScene();
  const double empty = MeanFrameSeconds(20000);
  BuildLoadedScene();
  auto start = std::chrono::steady_clock::now();
  std::int64_t frames = 0;
  for (auto _ : state) {
    Engine::Get().RunFrame();
    ++frames;
  }
  const double loaded =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(frames);
  state.counters["ratio_to_empty"] = loaded / empty;
  Engine::Reset();
}
BENCHMARK(BM_LoadedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
