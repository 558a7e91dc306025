// A waiting bridge callback.
#include "foundation/shell/WaitingCallback.h"

#include "engine/Engine.h"

void WaitingCallback::Start(SdkAnswerCallback callback, engine::GameObject* owner) {
  timeout_.Cancel();
  callback_ = std::move(callback);
  timeout_ = engine::After(
      kTimeoutSeconds, [this] { Answer(false, kTimeoutInfo); }, owner, true);
}

void WaitingCallback::Answer(bool success, const std::string& text) {
  if (!callback_) return;
  timeout_.Cancel();
  // Cleared before the call, so a callback that starts the next request keeps it waiting.
  SdkAnswerCallback callback = std::move(callback_);
  callback_ = nullptr;
  callback(success, text);
}

void WaitingCallback::Cancel() {
  timeout_.Cancel();
  callback_ = nullptr;
}
