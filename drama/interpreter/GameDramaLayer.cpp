// The battle's drama layer.
#include "drama/interpreter/GameDramaLayer.h"

#include "drama/interpreter/DramaLogicalTest.h"
#include "drama/interpreter/DramaMessageControl.h"

void GameDramaLayer::Awake() {}

void GameDramaLayer::Update() {}

void GameDramaLayer::ExcuteDrama() {}

void GameDramaLayer::StopDrama() {}

void GameDramaLayer::ExcuteLastSetting() {}

kDMCState GameDramaLayer::DmcStoryState() const { return kDMCStateEnd; }

void GameDramaLayer::TouchEnd(float x, float y) {}
