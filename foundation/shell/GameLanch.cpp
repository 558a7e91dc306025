// The start-up sequence and the stored display settings.
#include "foundation/shell/GameLanch.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/LaunchServices.h"
#include "foundation/shell/SaveTemporaries.h"

bool GameLanch::camLerp = true;
bool GameLanch::fixDialog = false;
bool GameLanch::tileNum = true;
std::string GameLanch::stopReason;

std::string GameLanch::KEY() { return DataKey(); }

void GameLanch::ResetStatics() {
  DisplaySettings defaults;
  camLerp = defaults.camLerp;
  fixDialog = defaults.fixDialog;
  tileNum = defaults.tileNum;
  stopReason.clear();
}

void GameLanch::StopStartUp(const std::string& reason) {
  stopReason = reason;
  engine::Engine::Get().RequestQuit();
  engine::Log::Error("start-up stopped: " + reason);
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
  // Without a usable key every data text would fail one by one; one message says why.
  if (auto problem = DataKeyProblem()) {
    StopStartUp(*problem);
    return;
  }
  engine::Engine& engine = engine::Engine::Get();
  RemoveStaleSaveTemporaries(engine.folders().persistent);
  const GameHooks& services = GameHooks::Current();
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

  DataCache& hub = DataCache::GetInstance();
  hub.AddBaseDatas();
  // A game without its tables cannot be played; the message names every text that failed.
  if (!hub.unreadableTexts.empty()) {
    std::string names;
    for (const std::string& url : hub.unreadableTexts) names += (names.empty() ? "" : ", ") + url;
    StopStartUp("data text " + names +
                " cannot be read (missing, not deciphered with the data key, not JSON, or not shaped as its "
                "table)");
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
