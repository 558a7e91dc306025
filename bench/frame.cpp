// One frame of the loop: an empty scene against 5,000 objects, half of them with an updating
// component, and 1,000 running tweens. The loaded frame also reports its ratio to the empty one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/Engine.h"

namespace {

using namespace engine;

constexpr int kObjects = 5000;
constexpr int kTweens = 1000;

// What a typical per-frame component does: read and write its transform.
class Drifter : public Component {
 public:
  void Update() override {
    Vec3 at = transform().localPosition();
    transform().SetLocalPosition({at.x + 0.01f, at.y, at.z});
  }
};

void BuildEmptyScene() { Engine::Reset(); }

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
