// The battle scene: builds the battle map and its script host, starts the battle a second later,
// and tears both down.
#pragma once
#include <string>

#include "battle/BattleScriptHost.h"
#include "battle/GameLayer.h"
#include "engine/Object.h"
#include "foundation/kit/SceneSingleton.h"

class GameScene : public SceneSingleton<GameScene> {
 public:
  engine::Ref<GameLayer> gameLayer;
  BattleScriptHost* gameDramaLayer = nullptr;  // the host of the running battle, or none
  engine::Ref<engine::GameObject> gameDramaLayerObject;
  bool isGameWin = false;
  std::string fileName;

  // Builds a battle: fresh from the current battle script for an empty name, else rebuilt from the
  // save slot. False (logged, a message shown, nothing left standing) when no battle could be built.
  bool InitWithDataFile(const std::string& fileName);
  void InGame();
  void Close();

 private:
  // Destroys the map and the host at once and clears their fields.
  void DestroyBattle();
  // A battle that could not be built: logged, torn down, and the player told.
  void RefuseBattle();
};
