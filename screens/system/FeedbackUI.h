// The feedback screen: a written report sent with a copy of every save to the support's object
// store, the support's last reply, and the fetch of a save restore the support prepared.
#pragma once
#include <cstdint>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class FeedbackUI : public UIBase {
 public:
  static constexpr const char* kPath = "Prefab/UI/FeedbackUI";
  static constexpr const char* kTitlePath = "Prefab/UI/BeginGameUI";
  static constexpr const char* kTipsBoxPath = "Prefab/UI/TipsBoxUI";
  static constexpr int kTooShortText = 302;
  static constexpr int kThanksText = 303;
  static constexpr int kFailedText = 304;
  static constexpr int kSendText = 305;
  static constexpr int kStatusText = 306;
  static constexpr int kPlaceholderText = 307;
  static constexpr int kTooSoonText = 309;
  static constexpr int kSavesRestoredText = 321;
  static constexpr int kNothingWaitingText = 322;

  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> up;
  engine::Ref<engine::Text> upTxt;
  engine::Ref<engine::Text> tips;
  engine::Ref<engine::InputField> des;
  engine::Ref<engine::Text> backTips;
  engine::Ref<engine::Button> getSave;
  // Unix seconds of the last upload that passed the checks; the spacing itself is the service's,
  // which keeps it across restarts.
  std::int64_t upTime = 0;

  void GetComponents() override;
  void Events() override;
  // Over the shown title screen, fetches the support's reply for this device.
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override;
  void UpOnClick();
  // Writes the restore the support prepared into the slot files and says how many.
  void GetSave();
};
