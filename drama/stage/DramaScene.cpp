// The story scene: builds and closes the story stage.
#include "drama/stage/DramaScene.h"

#include "drama/DramaPanels.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UIManager.h"

namespace {

constexpr float kStoryCameraSize = 200;

// Takes the reference itself so the caller's field is emptied too; a stage already destroyed is
// passed over.
void DestroyStage(engine::Ref<DramaLayer>& layer) {
  if (DramaLayer* stage = layer.Get()) engine::Destroy(stage->gameObject());
  layer = nullptr;
}

}  // namespace

void DramaScene::InitWithSaveFile(const std::string& fileName) {
  if (engine::Camera* camera = engine::MainCamera()) {
    camera->orthographicSize = kStoryCameraSize;
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->transform().SetLocalScale({1, 1, 1});
  }
  UIManager::Instance().OpenUI(kDramaLayerUIPath, {});
  // Tweens end before the old stage goes, while the figures they drive still exist.
  engine::Engine::Get().tweens().KillAll(true);
  DestroyStage(layer);

  auto made = engine::Engine::Get().templates().TryInstantiate(kDramaLayerTemplate);
  // On failure the old stage is already gone, `layer` stays null and the music is not touched.
  if (!made.root) {
    engine::Log::Error("the story stage cannot be made: " + made.error);
    return;
  }
  engine::Transform& placed = made.root->transform();
  placed.SetLocalPosition({0, 0, 0});
  placed.SetLocalRotation(0);
  placed.SetLocalScale({1, 1, 1});
  DramaLayer* stage = made.root->AddComponent<DramaLayer>();
  // Stored before either start call, because a first scene may destroy the stage while starting;
  // `stage` is not used after those calls.
  layer = stage;
  if (fileName.empty())
    stage->Init();
  else
    stage->InitWithCouncilSave(fileName);

  // Read after the stage has started, so a name set during the start is the one played. An empty
  // name requests no change.
  const std::string& music = DataCache::GetInstance().BGMName;
  if (!music.empty()) AudioEngine::GetInstance().PlayMusic(music);
}

void DramaScene::Close() {
  engine::Engine::Get().tweens().KillAll(true);
  DestroyStage(layer);
}
