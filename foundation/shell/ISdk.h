// A game-service backend: cloud save and load of one blob, sign-in. Answers arrive later, on the
// main thread, through the stored callbacks.
#pragma once
#include <functional>
#include <string>

using SdkLoginCallback = std::function<void(const std::string& code)>;
using SdkAnswerCallback = std::function<void(bool success, const std::string& text)>;

class ISdk {
 public:
  virtual ~ISdk() = default;
  virtual std::string Channel() = 0;
  virtual void Init() = 0;
  virtual void Login(SdkLoginCallback callback) = 0;
  virtual void Logout() = 0;
  virtual void SaveData(const std::string& data, SdkAnswerCallback callback) = 0;
  virtual void LoadData(SdkAnswerCallback callback) = 0;
};
