// The engine of the run: the scene, time, the scheduler, tweens, input, random sources and the
// platform services, and the frame loop that drives them. One instance, reset between tests.
#pragma once
#include <memory>
#include <string>

#include "engine/AssetSource.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {

class EventSystem;
class TemplateLoader;
class TextMetrics;

// Draws a frame (the SDL backend); headless runs have none.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(Scene& scene) = 0;
};

struct Screen {
  int width = 1280;
  int height = 800;
  Rect safeArea{0, 0, 1280, 800};  // pixels; a setting on desktop

  // Sizes the screen; the safe area keeps the stored "safe_area_margin" (pixels, left and right,
  // at most a quarter of the width) free, as a phone's notch would.
  void Resize(int pixelWidth, int pixelHeight, const Settings& settings);
};

class Engine {
 public:
  // The current engine, created with defaults on first use.
  static Engine& Get();
  // Tears the current engine down and starts a fresh one: a manual clock stepping 1/60 s, seeded
  // random sources, in-memory settings and clipboard, no assets.
  static Engine& Reset();

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Scene& scene() { return *scene_; }
  Time& time() { return time_; }
  Scheduler& scheduler() { return *scheduler_; }
  TweenManager& tweens() { return *tweens_; }
  InputState& input() { return input_; }
  Random& random() { return *random_; }
  Random& cosmeticRandom() { return *cosmeticRandom_; }  // presentation draws never shift game rolls
  Clock& clock() { return *clock_; }
  Settings& settings() { return settings_; }
  Folders& folders() { return folders_; }
  Clipboard& clipboard() { return *clipboard_; }
  WallClock& wallClock() { return *wallClock_; }
  AssetSource* assets() { return assets_.get(); }
  InputProvider& inputProvider() { return *inputProvider_; }
  Screen& screen() { return screen_; }
  AudioBackend& audio() { return *audio_; }
  EventSystem& events() { return *events_; }
  TemplateLoader& templates() { return *templates_; }
  const TextMetrics& textMetrics() const { return *textMetrics_; }

  void SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
  void SetRandom(std::unique_ptr<Random> random) { random_ = std::move(random); }
  void SetCosmeticRandom(std::unique_ptr<Random> random) { cosmeticRandom_ = std::move(random); }
  void SetInputProvider(std::unique_ptr<InputProvider> provider) { inputProvider_ = std::move(provider); }
  void SetClipboard(std::unique_ptr<Clipboard> clipboard) { clipboard_ = std::move(clipboard); }
  void SetWallClock(std::unique_ptr<WallClock> clock) { wallClock_ = std::move(clock); }
  void SetAssets(std::unique_ptr<AssetSource> assets) { assets_ = std::move(assets); }
  void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
  void SetAudio(std::unique_ptr<AudioBackend> audio) { audio_ = std::move(audio); }
  // The SDL backend measures texts with the font it draws with.
  void SetTextMetrics(std::unique_ptr<TextMetrics> metrics);

  // One frame, always in this order (both backends; tests rely on it):
  //   1. advance the clock (deltaTime = unscaled × timeScale), poll input (or the scripted input),
  //      route the pointer and typed text to the UI (the event system's handlers run here),
  //      deliver messages posted from other threads;
  //   2. Start for components added since the last frame;
  //   3. Update of every enabled component on an active object, in creation order;
  //   4. delayed calls and routines that are due;
  //   5. tweens: scaled ones by deltaTime, unscaled ones by the unscaled delta;
  //   6. LateUpdate;
  //   7. render (when a renderer is set);
  //   8. free what was destroyed.
  void RunFrame();
  // Kills tweens and routines and destroys every object; Reset and the destructor call it.
  void Shutdown();

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
  }

  // Asks the running backend to stop after the current frame (a start-up that cannot go on).
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() { return quitRequested_ || inputProvider_->QuitRequested(); }

  std::string deviceId;
  SystemLanguage systemLanguage = SystemLanguage::Unknown;
  int targetFrameRate = 60;

 private:
  void RunFrameSteps();
  bool IsBusy() const;  // its frame or a routine body is on the stack
  int frameDepth_ = 0;  // RunFrame calls on the stack; a reset engine stays alive until they return
  // Declaration order is teardown order in reverse: tweens and routines die before the scene.
  Time time_;
  InputState input_;
  Settings settings_;
  Folders folders_;
  Screen screen_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Random> cosmeticRandom_;
  std::unique_ptr<InputProvider> inputProvider_;
  std::unique_ptr<Clipboard> clipboard_;
  std::unique_ptr<WallClock> wallClock_;
  std::unique_ptr<AssetSource> assets_;
  std::unique_ptr<AudioBackend> audio_;
  Renderer* renderer_ = nullptr;
  bool quitRequested_ = false;
  std::unique_ptr<TextMetrics> textMetrics_;
  std::unique_ptr<TemplateLoader> templates_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<TweenManager> tweens_;
};

// Shorthands over the current engine.
inline Scene& CurrentScene() { return Engine::Get().scene(); }
inline GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr) {
  return Engine::Get().scene().CreateGameObject(name, parent);
}
inline void Destroy(GameObject* object) { Engine::Get().scene().Destroy(object); }
inline void Destroy(Component* component) { Engine::Get().scene().Destroy(component); }
inline const Time& GetTime() { return Engine::Get().time(); }
inline CallHandle After(float seconds, std::function<void()> fn, GameObject* owner = nullptr, bool unscaled = false) {
  return Engine::Get().scheduler().After(seconds, std::move(fn), owner, unscaled);
}
inline RoutineHandle StartRoutine(Component* host, Routine routine) {
  return Engine::Get().scheduler().StartRoutine(std::move(routine), host);
}

}  // namespace engine
