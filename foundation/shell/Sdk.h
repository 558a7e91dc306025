// The game-service bridge: binds the backend found on the scene object "CallBack" once, and
// forwards every request to it. Without a backend a save or load fails at once.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "foundation/kit/Singleton.h"
#include "foundation/shell/GoogleSdk.h"
#include "foundation/shell/ISdk.h"

class Sdk : public Singleton<Sdk> {
 public:
  static constexpr const char* kNoBackendInfo = "no game service";

  engine::Ref<GoogleSdk> nowSdk;

  // Nothing without a backend.
  std::optional<std::string> Channel();
  void Init();
  void Login(SdkLoginCallback callback);
  void Logout();
  void Save(const std::string& data, SdkAnswerCallback callback);
  void Load(SdkAnswerCallback callback);

 private:
  friend class Singleton<Sdk>;
  // Binds the backend once, when first used.
  Sdk();
};
