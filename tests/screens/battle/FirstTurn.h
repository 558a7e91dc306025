// Plays a demo battle's opening to its first player turn as a player would: every box the opening
// shows over the battle (a dialogue, a message) is dismissed as it comes up.
#pragma once
#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "engine/Engine.h"
#include "foundation/ui/UIManager.h"
#include "screens/battle/GameLayerUI.h"

// True once the first turn has begun (within a minute of play).
inline bool PlayToFirstTurn() {
  for (int frame = 0; frame < 60 * 60; ++frame) {
    GameLayer* map = GameScene::Instance()->gameLayer.Get();
    if (!map) return false;
    if (map->turns >= 1 && map->isUpDate) return true;
    UIBase* top = UIManager::Instance().GetCurrentUIBase();
    if (top && top->uiType == UIType::PopUp && top->path != GameLayerUI::kPath) top->Close();
    engine::Engine::Get().RunFrames(1);
  }
  return false;
}
