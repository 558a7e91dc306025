// The Apple game-service backend.
#include "foundation/shell/IOSSdk.h"

#include "engine/Log.h"
#include "foundation/shell/GameServiceBridge.h"

void IOSSdk::Awake() {
  RegisterMessage("IOSGameCenterSaveSuccess", [this](const std::string& text) { CallBack_Save.Answer(true, text); });
  RegisterMessage("IOSGameCenterSaveFail", [this](const std::string& text) { CallBack_Save.Answer(false, text); });
  RegisterMessage("IOSGameCenterLoadSuccess", [this](const std::string& text) { CallBack_Load.Answer(true, text); });
  RegisterMessage("IOSGameCenterLoadFail", [this](const std::string& text) { CallBack_Load.Answer(false, text); });
}

void IOSSdk::OnDestroy() {
  CallBack_Save.Cancel();
  CallBack_Load.Cancel();
}

void IOSSdk::Login(SdkLoginCallback) {
  GameServiceBridge* bridge = GameServiceBridge::instance();
  auto player = bridge ? bridge->AuthenticateLocalPlayer() : std::nullopt;
  if (!player) {
    engine::Log::Warning("game centre sign-in failed");
    return;
  }
  engine::Log::Info("game centre player " + player->name + " id " + player->id +
                    (player->underage ? " (under age)" : ""));
  if (onSignedIn) onSignedIn();
}

void IOSSdk::SaveData(const std::string&, SdkAnswerCallback callback) {
  CallBack_Save.Start(std::move(callback), gameObject());
}

void IOSSdk::LoadData(SdkAnswerCallback callback) { CallBack_Load.Start(std::move(callback), gameObject()); }
