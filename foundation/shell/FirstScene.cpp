// The first scene's objects.
#include "foundation/shell/FirstScene.h"

#include "engine/Engine.h"

GameLanch* BuildFirstScene() {
  engine::Scene& scene = engine::CurrentScene();
  scene.CreateGameObject("Main Camera");
  engine::GameObject* canvas = scene.CreateGameObject("Canvas");
  engine::GameObject* displayArea = scene.CreateGameObject("DisplayArea", &canvas->transform());
  for (const char* overlay : {"LockTouch", "LockTouch2", "Loading"})
    scene.CreateGameObject(overlay, &displayArea->transform())->SetActive(false);
  scene.CreateGameObject("UICamera");
  scene.CreateGameObject("CallBack");
  return scene.CreateGameObject("GameLanch")->AddComponent<GameLanch>();
}
