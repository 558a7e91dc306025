// The data hub's support channel: thin forwarding to FeedbackService over the running game.
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/FeedbackService.h"

namespace {

class NoTipsBox : public TipsBoxOpener {
 public:
  void OpenTipsBox(const std::string&) override { engine::Log::Info("support reply stored; no tip box to show it"); }
};

}  // namespace

void DataCache::CheckFeedBack(bool needCheck) {
  NoTipsBox none;
  TipsBoxOpener* tipsBox = GameHooks::Current().tipsBox;
  if (auto reply = FeedbackService::ForRunningGame(tipsBox ? *tipsBox : none).CheckFeedBack(needCheck)) sinfo = *reply;
}

void DataCache::LoadFeedSave() {
  NoTipsBox none;
  FeedbackService::ForRunningGame(none).LoadFeedSave();
}
