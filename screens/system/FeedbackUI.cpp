// The feedback screen.
#include "screens/system/FeedbackUI.h"

#include <string>

#include "battle/Tools.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/FeedbackService.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"

// Sends the player's report through FeedbackService and shows the reply text kept in DataCache's
// sinfo. The service judges the report and the time since the last one; UpOnClick only turns its
// verdict into messages, and closes the screen when the report was sent. Fetching prepared saves
// is a separate path that goes through DataCache and reports a count.
void FeedbackUI::GetComponents() {
  close = AcquireComponent<engine::Button>("close_btn");
  up = AcquireComponent<engine::Button>("up_btn");
  upTxt = AcquireComponent<engine::Text>("up_btn/upTxt_txt");
  tips = AcquireComponent<engine::Text>("tips_txt");
  des = AcquireComponent<engine::InputField>("des_InputField");
  backTips = AcquireComponent<engine::Text>("backTips_txt");
  getSave = AcquireComponent<engine::Button>("getSave_btn");
}

void FeedbackUI::Events() {
  ButtonOnClickEvent(close.Get(), [this] { Close(); });
  ButtonOnClickEvent(up.Get(), [this] { UpOnClick(); });
  ButtonOnClickEvent(getSave.Get(), [this] { GetSave(); });
}

void FeedbackUI::OnDisplay(const UIArgs&) {
  UIBase* title = UIManager::Instance().GetUI(kTitlePath);
  // The title panel may be known to the manager yet hidden, so being registered is not enough; it
  // must be active along with its parents.
  if (title && title->gameObject()->activeInHierarchy()) DataCache::GetInstance().CheckFeedBack(false);
}

void FeedbackUI::Refresh() {
  if (upTxt) upTxt->text = UITools::GetText(kSendText);
  if (tips) tips->text = UITools::GetText(kStatusText);
  if (des) UITools::SetLabelStr(des.Get(), UITools::GetText(kPlaceholderText));
  if (backTips) backTips->text = DataCache::GetInstance().sinfo;
}

void FeedbackUI::UpOnClick() {
  std::string report = des ? des->text() : std::string();
  auto result = FeedbackService::ForRunningGame(GameHooks::Current().tipsBox).Upload(report);
  // The stored reply is dropped whatever the verdict, even for a refused report. The text already
  // on screen stays until the next Refresh.
  DataCache::GetInstance().sinfo.clear();
  UIManager& manager = UIManager::Instance();
  using Result = FeedbackService::UploadResult;
  switch (result) {
    // Both refusals return before upTime is touched and leave the panel open, so the typed report
    // can be changed and sent again.
    case Result::TooShort: manager.ShowMessage(UITools::GetText(kTooShortText)); return;
    case Result::TooSoon: manager.ShowMessage(UITools::GetText(kTooSoonText)); return;
    case Result::Failed:
      upTime = Tools::GetTimestamp();
      if (tips) tips->text = UITools::GetText(kFailedText);
      manager.ShowMessage(UITools::GetText(kFailedText));
      return;
    case Result::Sent:
      upTime = Tools::GetTimestamp();
      // From here on only the local manager reference and constants are used, so the rest does not
      // depend on this panel outliving its closing.
      Close();
      manager.OpenPopUI(kTipsBoxPath, {UIArg(UITools::GetText(kThanksText))});
      return;
  }
}

void FeedbackUI::GetSave() {
  int restored = DataCache::GetInstance().LoadFeedSave();
  UIManager& manager = UIManager::Instance();
  // Zero and negative counts both end in the nothing-waiting message.
  if (restored > 0)
    manager.ShowMessage(UITools::GetText(kSavesRestoredText, {std::to_string(restored)}));
  else
    manager.ShowMessage(UITools::GetText(kNothingWaitingText));
}
