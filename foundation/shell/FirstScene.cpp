// The first scene's objects.
#include "foundation/shell/FirstScene.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"

namespace {

engine::GameObject* StretchedRect(const char* name, engine::Transform& parent) {
  engine::GameObject* object = engine::CreateGameObject(name, &parent);
  object->transform().isRect = true;
  engine::StretchToParent(object->transform().rect);
  return object;
}

}  // namespace

void BuildFirstSceneObjects() {
  engine::Scene& scene = engine::CurrentScene();
  // The world is drawn through the main camera; it stands behind the map plane as the battle expects.
  engine::GameObject* mainCamera = scene.CreateGameObject("Main Camera");
  mainCamera->AddComponent<engine::Camera>();
  mainCamera->transform().SetLocalPosition({0, 0, -10});
  engine::GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* displayArea = StretchedRect("DisplayArea", canvas->transform());
  for (const char* root : {"Normal", "Pop", "Message"}) StretchedRect(root, displayArea->transform());
  // Later siblings lie above: the overlays cover every panel, and their graphic draws nothing but
  // takes every press.
  for (const char* overlay : {"LockTouch", "LockTouch2", "Loading"}) {
    engine::GameObject* object = StretchedRect(overlay, displayArea->transform());
    object->AddComponent<engine::Graphic>();
    object->SetActive(false);
  }
  scene.CreateGameObject("UICamera")->AddComponent<engine::Camera>();
  scene.CreateGameObject("CallBack");
}

GameLanch* BuildFirstScene() {
  BuildFirstSceneObjects();
  return engine::CurrentScene().CreateGameObject("GameLanch")->AddComponent<GameLanch>();
}
