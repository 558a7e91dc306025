// The Android game-service backend.
#include "foundation/shell/GoogleSdk.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

void GoogleSdk::Awake() {
  RegisterMessage("AndroidGoogleLoginCallBack", [this](const std::string& text) { AndroidGoogleLoginCallBack(text); });
  RegisterMessage("AndroidGamePlaySaveSuccess", [this](const std::string& text) { AndroidGamePlaySaveSuccess(text); });
  RegisterMessage("AndroidGamePlaySaveFail", [this](const std::string& text) { AndroidGamePlaySaveFail(text); });
  RegisterMessage("AndroidGamePlayLoadSuccess", [this](const std::string& text) { AndroidGamePlayLoadSuccess(text); });
  RegisterMessage("AndroidGamePlayLoadFail", [this](const std::string& text) { AndroidGamePlayLoadFail(text); });
}

void GoogleSdk::OnDestroy() {
  // The time-outs capture this component; they must not outlive it.
  CallBack_Save.Cancel();
  CallBack_Load.Cancel();
  CallBack_AndroidGoogle_Login = nullptr;
}

void GoogleSdk::CallSdkApi(const std::string& apiName, const std::vector<BridgeArg>& args) {
  GameServiceBridge* bridge = GameServiceBridge::instance();
  if (!bridge) {
    engine::Log::Error("error= GoogleSdk");
    return;
  }
  bridge->Call(apiName, args);
}

void GoogleSdk::Init() { CallSdkApi("Init", {std::string(kProductCode)}); }

void GoogleSdk::Login(SdkLoginCallback callback) {
  CallBack_AndroidGoogle_Login = std::move(callback);
  CallSdkApi("Login", {});
}

void GoogleSdk::Logout() { CallSdkApi("Logout", {}); }

void GoogleSdk::SaveData(const std::string& data, SdkAnswerCallback callback) {
  CallBack_Save.Start(std::move(callback), gameObject());
  CallSdkApi("Save", {BridgeBytes{data}});
}

void GoogleSdk::LoadData(SdkAnswerCallback callback) {
  CallBack_Load.Start(std::move(callback), gameObject());
  CallSdkApi("Load", {});
}

void GoogleSdk::AndroidGoogleLoginCallBack(const std::string& code) {
  engine::Log::Info("AndroidGoogleLoginCallBack : " + code);
  if (!CallBack_AndroidGoogle_Login) return;
  SdkLoginCallback callback = std::move(CallBack_AndroidGoogle_Login);
  CallBack_AndroidGoogle_Login = nullptr;
  callback(code);
}
