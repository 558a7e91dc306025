// The battle-script host over GameDramaLayer.
#include "drama/interpreter/GameDramaLayerHost.h"

#include "drama/interpreter/GameDramaLayer.h"

void GameDramaLayerHost::CreateOn(engine::GameObject& object) {}

void GameDramaLayerHost::ExcuteDrama() {}

void GameDramaLayerHost::StopDrama() {}

kDMCState GameDramaLayerHost::DmcStoryState() const { return kDMCStateWait; }

void GameDramaLayerHost::TouchEnd(float x, float y) {}

bool GameDramaLayerHost::BeginTestCondition(TestType testType, int checkIndex) { return false; }

GameDramaLayer* GameDramaLayerHost::RunningLayer() const { return layer_.Get(); }
