// The engine instance and the frame loop.
#include "engine/Engine.h"

#include <algorithm>

#include <vector>

#include "engine/EngineComponents.h"
#include "engine/TemplateLoader.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {

std::unique_ptr<Engine>& Current() {
  static std::unique_ptr<Engine> current;
  return current;
}

// Engines reset from inside their own frame (a routine or handler calling Reset): shut down, but
// kept until that frame has returned, since its code is still on the stack.
std::vector<std::unique_ptr<Engine>>& Retired() {
  static std::vector<std::unique_ptr<Engine>> retired;
  return retired;
}

}  // namespace

void Screen::Resize(int pixelWidth, int pixelHeight, const Settings& settings) {
  width = pixelWidth;
  height = pixelHeight;
  int margin = std::clamp(settings.GetInt("safe_area_margin", 0), 0, pixelWidth / 4);
  safeArea = {static_cast<float>(margin), 0, static_cast<float>(pixelWidth - 2 * margin),
              static_cast<float>(pixelHeight)};
}

Engine& Engine::Get() {
  if (!Current()) Current() = std::make_unique<Engine>();
  return *Current();
}

Engine& Engine::Reset() {
  // Tear down while still current: OnDestroy handlers may reach for the engine.
  if (Current()) {
    Current()->Shutdown();
    if (Current()->IsBusy()) Retired().push_back(std::move(Current()));
  }
  Current().reset();
  std::erase_if(Retired(), [](const std::unique_ptr<Engine>& engine) { return !engine->IsBusy(); });
  Current() = std::make_unique<Engine>();
  return *Current();
}

bool Engine::IsBusy() const { return frameDepth_ > 0 || scheduler_->IsBusy(); }

Engine::Engine()
    : clock_(std::make_unique<ManualClock>()),
      random_(std::make_unique<SeededRandom>(1)),
      cosmeticRandom_(std::make_unique<SeededRandom>(2)),
      inputProvider_(std::make_unique<NoInput>()),
      clipboard_(std::make_unique<MemoryClipboard>()),
      wallClock_(std::make_unique<SystemWallClock>()),
      audio_(std::make_unique<RecordingAudioBackend>()),
      textMetrics_(std::make_unique<HeadlessTextMetrics>()),
      templates_(std::make_unique<TemplateLoader>()),
      events_(std::make_unique<EventSystem>()),
      scene_(std::make_unique<Scene>()),
      scheduler_(std::make_unique<Scheduler>(time_)),
      tweens_(std::make_unique<TweenManager>()) {
  RegisterEngineComponents();
}

void Engine::SetTextMetrics(std::unique_ptr<TextMetrics> metrics) {
  if (metrics) textMetrics_ = std::move(metrics);
}

Engine::~Engine() { Shutdown(); }

void Engine::Shutdown() {
  // Nothing may run on half-destroyed objects: kill tweens and routines, then clear the scene.
  tweens_->KillAll(false);
  scheduler_->Clear();
  scene_->Clear();
  scheduler_->Clear();
  tweens_->KillAll(false);
}

void Engine::RunFrame() {
  ++frameDepth_;
  {
    Scene::PassScope frame(*scene_);
    RunFrameSteps();
  }
  scene_->FreeDestroyed();
  --frameDepth_;
}

void Engine::RunFrameSteps() {
  double delta = clock_->NextDelta();
  time_.Advance(delta);
  inputProvider_->Poll(input_, time_.unscaledTime);
  events_->Process(input_);
  scene_->DeliverMessages();
  scene_->RunStarts();
  scene_->RunUpdates();
  scheduler_->Run();
  tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
  scene_->RunLateUpdates();
  if (renderer_) renderer_->Render(*scene_);
}

}  // namespace engine
