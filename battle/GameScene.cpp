// The battle scene shell.
#include "battle/GameScene.h"

bool GameScene::InitWithDataFile(const std::string& name) {
  fileName = name;
  return false;
}
void GameScene::InGame() {}
void GameScene::Close() {}
