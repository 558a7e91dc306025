// The Apple game-service backend (the bridge never selects it): game-centre sign-in, and
// callbacks that the game centre's answers fire exactly as the Android ones.
#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "foundation/shell/ISdk.h"
#include "foundation/shell/WaitingCallback.h"

class IOSSdk : public engine::Component, public ISdk {
 public:
  WaitingCallback CallBack_Save;
  WaitingCallback CallBack_Load;
  // Runs after a successful sign-in; the start-up wires it to DataCache::CheckFeedBack(true).
  std::function<void()> onSignedIn;

  void Awake() override;
  void OnDestroy() override;

  std::string Channel() override { return "IOS"; }
  void Init() override {}
  void Login(SdkLoginCallback callback) override;
  void Logout() override {}
  void SaveData(const std::string& data, SdkAnswerCallback callback) override;
  void LoadData(SdkAnswerCallback callback) override;
};
