// The battle's drama layer.
#include "drama/interpreter/GameDramaLayer.h"

#include <memory>

#include "drama/DramaPanels.h"
#include "drama/interpreter/DramaLogicalTest.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UIManager.h"

namespace {

// Makes a new child object under the layer for every call and returns the component added to it.
// The two interpreters share the object name DramaMessageControl but sit on separate objects, so
// each keeps its own queue and state.
template <class T>
T* AddPart(engine::GameObject& layer, const std::string& name) {
  engine::GameObject* object = engine::CreateGameObject(name, &layer.transform());
  return object->AddComponent<T>();
}

}  // namespace

void GameDramaLayer::Awake() {
  DataCache& data = DataCache::GetInstance();
  data.unitsExit.clear();
  if (DramaMessageControl* old = dmcStory.Get()) engine::Destroy(old->gameObject());
  dmcStory = nullptr;
  std::shared_ptr<SDramaData> script = data.LoadSDramaData(data.currentSDrama);
  // The tester is made before the script check, so logicalTest is set even when no script can be
  // read; it has then received no data.
  logicalTest = AddPart<DramaLogicalTest>(*gameObject(), "DramaLogicalTest");
  if (!script) {
    // Nothing to play: the opening counts as ended and no trigger can fire.
    engine::Log::Warning("battle script SDrama" + std::to_string(data.currentSDrama) +
                         " cannot be read; the battle runs without its dramas");
    // With dmcStory null from here, DmcStoryState answers kDMCStateEnd and ExcuteDrama does
    // nothing.
    return;
  }
  DramaMessageControl* story = AddPart<DramaMessageControl>(*gameObject(), "DramaMessageControl");
  dmcStory = story;
  story->SetData(*script, this);
  logicalTest->SetData(*script);
  DramaMessageControl* last = AddPart<DramaMessageControl>(*gameObject(), "DramaMessageControl");
  dmcLastSetting = last;
  // This only queues the records: the closing drama stays in kDMCStateWait until ExcuteLastSetting
  // starts it.
  last->SetData(script->lastSetting.dramas, this, kDramaTypeS);
}

void GameDramaLayer::Update() {
  if (DramaMessageControl* last = dmcLastSetting.Get(); last && last->dmcState == kDMCStateEnd) {
    DramaMessageControl::ClearScene();  // this layer is gone from here on
    DataCache& data = DataCache::GetInstance();
    // Scene numbers wrap round to 1. With endRDID 40 and nextRDrama 40 the current scene becomes 1
    // and the next 2; with nextRDrama 12 they become 12 and 13.
    int next = data.nextRDrama == data.endRDID ? 1 : data.nextRDrama;
    data.currentRDrama = next;
    data.nextRDrama = next + 1;
    UIManager::Instance().OpenUI(kLoadingUIPath, {true, ""});
    return;
  }
  // DmcStoryState gives kDMCStateEnd both before and after the reference is dropped, so callers
  // notice no change.
  if (DramaMessageControl* story = dmcStory.Get();
      story && story->dmcState == kDMCStateEnd && !UIManager::Instance().IsLockTouch())
    dmcStory = nullptr;
}

void GameDramaLayer::ExcuteDrama() {
  DramaMessageControl* story = dmcStory.Get();
  // Starting only from kDMCStateWait makes a repeated call harmless while the opening plays or
  // after it has ended.
  if (story && story->dmcState == kDMCStateWait) story->Excute();
}

void GameDramaLayer::StopDrama() {
  if (DramaMessageControl* story = dmcStory.Get()) story->StopDrama();
}

void GameDramaLayer::ExcuteLastSetting() {
  DramaMessageControl* last = dmcLastSetting.Get();
  if (last && last->dmcState == kDMCStateWait) last->Excute();
}

kDMCState GameDramaLayer::DmcStoryState() const {
  DramaMessageControl* story = dmcStory.Get();
  return story ? story->dmcState : kDMCStateEnd;
}

void GameDramaLayer::TouchEnd(float, float) {}
