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
  // Later siblings lie above. The touch locks cover the normal panels but not the pop-ups, which a
  // battle drama's dialogue needs answered while the map is locked; the loading overlay covers
  // all. An overlay's graphic draws nothing but takes every press.
  auto overlay = [&](const char* name) {
    engine::GameObject* object = StretchedRect(name, displayArea->transform());
    object->AddComponent<engine::Graphic>();
    object->SetActive(false);
  };
  StretchedRect("Normal", displayArea->transform());
  overlay("LockTouch");
  overlay("LockTouch2");
  StretchedRect("Pop", displayArea->transform());
  StretchedRect("Message", displayArea->transform());
  overlay("Loading");
  scene.CreateGameObject("UICamera")->AddComponent<engine::Camera>();
  scene.CreateGameObject("CallBack");
}

GameLanch* BuildFirstScene() {
  BuildFirstSceneObjects();
  return engine::CurrentScene().CreateGameObject("GameLanch")->AddComponent<GameLanch>();
}
