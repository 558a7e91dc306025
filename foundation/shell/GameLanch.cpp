// The start-up sequence and the stored display settings.
#include "foundation/shell/GameLanch.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/ResManager.h"

bool GameLanch::camLerp = true;
bool GameLanch::fixDialog = false;
bool GameLanch::tileNum = true;

std::string GameLanch::KEY() { return DataKey(); }

void GameLanch::ResetStatics() {
  DisplaySettings defaults;
  camLerp = defaults.camLerp;
  fixDialog = defaults.fixDialog;
  tileNum = defaults.tileNum;
}

DisplaySettings ReadDisplaySettings(const engine::Settings& settings) {
  DisplaySettings display;
  display.camLerp = settings.GetInt("cam", 1) == 1;
  display.fixDialog = settings.GetInt("dialog", 0) == 1;
  display.tileNum = settings.GetInt("tile_num", 1) == 1;
  display.speed = settings.GetInt("speed", 1) == 2 ? 2 : 1;
  return display;
}

// Each step finishes before the next begins; the order is fixed.
void GameLanch::Start() {
  // A key of the wrong length or a data text that cannot be read is a fault of the build: going
  // on would only show empty screens, so start-up stops with one message.
  if (auto problem = DataKeyProblem()) {
    engine::Log::Error("start-up stopped: " + *problem);
    return;
  }
  engine::Engine& engine = engine::Engine::Get();
  engine.targetFrameRate = 60;
  engine::Log::SetEnabled(false);
  // The tween manager grows as needed, so there is no pool of 1000 tweens and 500 sequences to size.

  if (services.audio) {
    services.audio->InitAudioController();
    services.audio->SetStartMusicVolum();
    engine::GameObject* camera = engine.scene().Find("Main Camera");
    services.audio->SetMusicParent(camera ? &camera->transform() : nullptr);
  } else {
    engine::Log::Info("start-up: no audio service registered");
  }

  const size_t failuresBefore = ResManager::Instance()->DataTextFailures().size();
  DataCache::GetInstance().AddBaseDatas();
  if (const auto& failures = ResManager::Instance()->DataTextFailures(); failures.size() > failuresBefore) {
    engine::Log::Error("start-up stopped: cannot read the data text " + failures[failuresBefore]);
    return;
  }

  DisplaySettings display = ReadDisplaySettings(engine.settings());
  camLerp = display.camLerp;
  fixDialog = display.fixDialog;
  tileNum = display.tileNum;
  engine.time().timeScale = static_cast<float>(display.speed);

  if (services.platform) {
    services.platform->InitObjectStore();
    services.platform->InitGameService();
  } else {
    engine::Log::Info("start-up: no platform services registered");
  }

  if (services.panels) {
    services.panels->OpenUI("Prefab/UI/BeginGameUI");
  } else {
    engine::Log::Info("start-up: no UI framework registered to open Prefab/UI/BeginGameUI");
  }
}
