// The callback of one waiting bridge request: it fires at most once, with the first answer or
// with a failure when no answer came in time. A new request replaces a waiting one.
#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "foundation/shell/ISdk.h"

class WaitingCallback {
 public:
  static constexpr float kTimeoutSeconds = 30;
  static constexpr const char* kTimeoutInfo = "no answer from the game service";

  // The time-out runs in unscaled time and dies with `owner`.
  void Start(SdkAnswerCallback callback, engine::GameObject* owner);
  // Invokes and clears the waiting callback; nothing when none waits.
  void Answer(bool success, const std::string& text);
  void Cancel();
  bool IsWaiting() const { return static_cast<bool>(callback_); }

 private:
  SdkAnswerCallback callback_;
  engine::CallHandle timeout_;
};
