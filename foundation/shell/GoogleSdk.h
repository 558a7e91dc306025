// The Android game-service backend: a component on "CallBack" that makes bridge calls and takes
// the answers as named messages on its object.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "foundation/shell/GameServiceBridge.h"
#include "foundation/shell/ISdk.h"
#include "foundation/shell/WaitingCallback.h"

class GoogleSdk : public engine::Component, public ISdk {
 public:
  static constexpr const char* kProductCode = "qox";

  SdkLoginCallback CallBack_AndroidGoogle_Login;
  WaitingCallback CallBack_Save;
  WaitingCallback CallBack_Load;

  void Awake() override;
  void OnDestroy() override;

  std::string Channel() override { return "GOOGLE"; }
  void Init() override;
  void Login(SdkLoginCallback callback) override;
  void Logout() override;
  void SaveData(const std::string& data, SdkAnswerCallback callback) override;
  void LoadData(SdkAnswerCallback callback) override;

  // One call on the bridge object; without one it logs "error= GoogleSdk" and does nothing.
  static void CallSdkApi(const std::string& apiName, const std::vector<BridgeArg>& args);

  void AndroidGoogleLoginCallBack(const std::string& code);
  void AndroidGamePlaySaveSuccess(const std::string& info) { CallBack_Save.Answer(true, info); }
  void AndroidGamePlaySaveFail(const std::string& info) { CallBack_Save.Answer(false, info); }
  void AndroidGamePlayLoadSuccess(const std::string& data) { CallBack_Load.Answer(true, data); }
  void AndroidGamePlayLoadFail(const std::string& data) { CallBack_Load.Answer(false, data); }
};
