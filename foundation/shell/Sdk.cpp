// The game-service bridge.
#include "foundation/shell/Sdk.h"

#include "engine/Engine.h"
#include "engine/Log.h"

// Looks up the GoogleSdk component once, at construction, and tests that reference again at each
// request. When it is null, Init, Login and Logout do nothing and run no callback, Channel gives
// no value, and Save and Load call a set callback with false before they return.
Sdk::Sdk() {
  engine::GameObject* callBack = engine::Engine::Get().scene().Find("CallBack");
  if (callBack) nowSdk = callBack->GetComponent<GoogleSdk>();
  if (!nowSdk) engine::Log::Warning("game service: no backend on \"CallBack\"");
}

std::optional<std::string> Sdk::Channel() {
  if (!nowSdk) return std::nullopt;
  return nowSdk->Channel();
}

void Sdk::Init() {
  if (nowSdk) nowSdk->Init();
}

void Sdk::Login(SdkLoginCallback callback) {
  if (nowSdk) nowSdk->Login(std::move(callback));
}

void Sdk::Logout() {
  if (nowSdk) nowSdk->Logout();
}

void Sdk::Save(const std::string& data, SdkAnswerCallback callback) {
  if (!nowSdk) {
    if (callback) callback(false, kNoBackendInfo);
    return;
  }
  nowSdk->SaveData(data, std::move(callback));
}

void Sdk::Load(SdkAnswerCallback callback) {
  if (!nowSdk) {
    if (callback) callback(false, kNoBackendInfo);
    return;
  }
  nowSdk->LoadData(std::move(callback));
}
