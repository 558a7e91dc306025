// The program: command line, backend choice, the first scene and the loop.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "app/BattleEntry.h"
#include "app/CommandLine.h"
#include "battle/BattleSaver.h"
#include "drama/DramaComponents.h"
#include "drama/interpreter/GameDramaLayerHost.h"
#include "drama/script/DramaScriptReader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ScriptedInput.h"
#include "engine/ScriptedRun.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/kit/KitComponents.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/DesktopPlatform.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/ResManagerAssetSource.h"
#include "foundation/shell/VersionText.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/RegisterScreens.h"

namespace {

void PrepareEngine(engine::Engine& engine, const CommandLine& line, const char* programPath) {
  engine.folders() = engine::Folders::Resolve(line.dataDir, line.assetsDir, programPath);
  std::error_code error;
  std::filesystem::create_directories(engine.folders().persistent, error);
  engine.settings().Open(engine.folders().persistent / "settings.json");
  engine.deviceId = engine::LoadOrCreateDeviceId(engine.folders().persistent);
  engine.systemLanguage = engine::SystemLanguageFromEnvironment();
  // Assets come through the resource service: archives in the persistent folder, then the
  // built-in store.
  engine.SetAssets(std::make_unique<ResManagerAssetSource>(ResManager::Instance()));
  // A played game draws from the time; --seed repeats a run.
  std::uint64_t seed = 0;
  if (line.seed) {
    seed = *line.seed;
  } else {
    std::random_device entropy;
    seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^ entropy();
  }
  engine.SetRandom(std::make_unique<engine::SeededRandom>(seed));
  engine.SetCosmeticRandom(std::make_unique<engine::SeededRandom>(seed * 6364136223846793005ULL + 1));
}

// Opens the title through the UI framework and names the open panels for the UI dump. Until a panel is opened the
// framework may not exist yet, and asking it would make it.
class AppPanels : public UIManagerPanels {
 public:
  void OpenUI(const std::string& path) override {
    opened_ = true;
    UIManagerPanels::OpenUI(path);
  }
  std::vector<std::string> OpenPaths() const {
    std::vector<std::string> paths;
    if (opened_)
      for (UIBase* panel : UIManager::Instance().History()) paths.push_back(panel->path);
    return paths;
  }

 private:
  bool opened_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  CommandLine line = ParseCommandLine(argc, argv);
  if (!line.error.empty()) {
    std::fprintf(stderr, "warbanner: %s\n%s", line.error.c_str(), UsageText());
    return 2;
  }
  if (line.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  if (line.version) {
    std::puts(kGameVersionText);
    return 0;
  }

  // A key that cannot be used is a fault of the build: say so once, before any window opens.
  if (auto problem = DataKeyProblem()) {
    std::fprintf(stderr, "warbanner: %s\n", problem->c_str());
    return 1;
  }

  engine::Engine& engine = engine::Engine::Get();
  PrepareEngine(engine, line, argv[0]);
  if (!line.inputScript.empty()) {
    std::string error;
    auto script = engine::ScriptedInput::Load(line.inputScript, error);
    if (!script) {
      std::fprintf(stderr, "warbanner: %s\n", error.c_str());
      return 2;
    }
    engine.SetInputProvider(std::move(script));
  }
  engine::ScriptedRun scripted;
  if (!line.dumpUi.empty()) {
    std::string error;
    if (!scripted.OpenDump(line.dumpUi, error)) {
      std::fprintf(stderr, "warbanner: %s\n", error.c_str());
      return 2;
    }
  }

  // Every call of a lower layer into a higher one goes through these hooks; the battle, the
  // drama engine and the screens add theirs here as they arrive.
  DesktopPlatform platform([](int key) { return UITools::GetText(key); });
  AudioEngineLaunch audio;
  AppPanels panels;
  GameHooks& hooks = GameHooks::Current();
  hooks.platform = &platform;
  hooks.audio = &audio;
  hooks.panels = &panels;
  BattleSaver battleSaver;
  hooks.gameLayerSaver = &battleSaver;
  // The reader sits in the hooks, not the data hub, so a reset of the hub keeps it.
  DramaScriptReader dramaReader;
  hooks.dramaParser = &dramaReader;
  GameDramaLayerHost dramaHost;
  hooks.battleScriptHost = &dramaHost;
  RegisterKitComponents();
  RegisterDramaComponents();
  RegisterScreens();
  BuildFirstScene();
  bool battleEntryFailed = false;
  ScheduleBattleEntry({line.battle, line.sortie, line.difficulty, line.loadSlot, line.story}, &battleEntryFailed);
  scripted.panels = [&panels] { return panels.OpenPaths(); };

  int result = 0;
  if (!line.screenshot.empty()) {
    engine::ScreenshotOptions options;
    options.frames = line.frames < 0 ? 1 : line.frames;
    options.file = line.screenshot;
    options.scripted = &scripted;
    result = engine::RunScreenshot(engine, options);
  } else if (line.headless) {
    engine::HeadlessOptions options;
    // A script runs to its end; without one, a headless run is one frame unless told otherwise.
    options.frames = line.frames >= 0 ? line.frames : line.inputScript.empty() ? 1 : -1;
    options.scripted = &scripted;
    engine::RunHeadless(engine, options);
  } else {
    engine::WindowOptions options;
    options.frames = line.frames;
    options.keepInput = !line.inputScript.empty();
    options.scripted = &scripted;
    result = engine::RunWindow(engine, options);
  }
  // The exit dump sees the last frame's scene; a failed script is a failed run.
  int scriptResult = scripted.Finish(engine, !GameLanch::stopReason.empty());
  if (result == 0) result = scriptResult;
  if (battleEntryFailed) result = 1;
  if (line.saveSlot && !battleEntryFailed && GameLanch::stopReason.empty() && !SaveStandingBattle(*line.saveSlot))
    result = 1;

  // Tear the scene down first: handlers that run then may still change settings.
  engine.Shutdown();
  engine.settings().Save();
  engine::Engine::Reset();
  // The hooks point at this function's objects, which end here.
  hooks = {};
  // The launcher has already said why it stopped.
  if (!GameLanch::stopReason.empty()) return 1;
  return result;
}
