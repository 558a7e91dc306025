// The data hub's support channel: thin forwarding to FeedbackService over the running game.
#include "foundation/data/DataCache.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/FeedbackService.h"

void DataCache::CheckFeedBack(bool needCheck) {
  // Without a tip box the reply stays in the store until one can show it.
  if (auto reply = FeedbackService::ForRunningGame(GameHooks::Current().tipsBox).CheckFeedBack(needCheck))
    sinfo = *reply;
}

int DataCache::LoadFeedSave() { return FeedbackService::ForRunningGame(nullptr).LoadFeedSave(); }
