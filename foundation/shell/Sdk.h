// The game-service bridge: binds the backend found on the scene object "CallBack" once, and
// forwards every request to it. Without a backend a save or load fails at once.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "foundation/shell/GoogleSdk.h"
#include "foundation/shell/ISdk.h"

class Sdk {
 public:
  static constexpr const char* kNoBackendInfo = "no game service";

  static Sdk& Instance();
  // Forgets the instance so the next use binds again (tests, a new engine).
  static void Reset();

  engine::Ref<GoogleSdk> nowSdk;

  // Nothing without a backend.
  std::optional<std::string> Channel();
  void Init();
  void Login(SdkLoginCallback callback);
  void Logout();
  void Save(const std::string& data, SdkAnswerCallback callback);
  void Load(SdkAnswerCallback callback);

 private:
  Sdk();
  static std::unique_ptr<Sdk> _instance;
};
