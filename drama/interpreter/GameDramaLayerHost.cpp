// The battle-script host over GameDramaLayer.
#include "drama/interpreter/GameDramaLayerHost.h"

#include "drama/interpreter/DramaLogicalTest.h"
#include "drama/interpreter/GameDramaLayer.h"

// A later call replaces the held reference, so the host serves the layer that was created last.
void GameDramaLayerHost::CreateOn(engine::GameObject& object) { layer_ = object.AddComponent<GameDramaLayer>(); }

void GameDramaLayerHost::ExcuteDrama() {
  if (GameDramaLayer* layer = layer_.Get()) layer->ExcuteDrama();
}

void GameDramaLayerHost::StopDrama() {
  if (GameDramaLayer* layer = layer_.Get()) layer->StopDrama();
}

// Waiting while no battle's layer stands (none built yet, or closed), as the battle expects.
kDMCState GameDramaLayerHost::DmcStoryState() const {
  GameDramaLayer* layer = layer_.Get();
  // Two defaults meet here: no layer gives kDMCStateWait, while a layer whose opening script is
  // gone gives kDMCStateEnd. Callers can so tell a battle not yet built from one whose opening is
  // over.
  return layer ? layer->DmcStoryState() : kDMCStateWait;
}

void GameDramaLayerHost::TouchEnd(float x, float y) {
  if (GameDramaLayer* layer = layer_.Get()) layer->TouchEnd(x, y);
}

bool GameDramaLayerHost::BeginTestCondition(TestType testType, int checkIndex) {
  GameDramaLayer* layer = layer_.Get();
  // The layer and its tester are both needed; when either is gone the answer is false.
  DramaLogicalTest* tester = layer ? layer->logicalTest.Get() : nullptr;
  return tester ? tester->BeginTestCondition(testType, checkIndex) : false;
}

GameDramaLayer* GameDramaLayerHost::RunningLayer() const { return layer_.Get(); }
