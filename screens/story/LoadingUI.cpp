// The loading screen.
#include "screens/story/LoadingUI.h"

#include "battle/GameScene.h"
#include "drama/stage/DramaScene.h"
#include "engine/Log.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"

void LoadingUI::AutoGetComponents() { loadTxt = AcquireComponent<engine::Text>("loadTxt_txt"); }

void LoadingUI::OnInit() {
  if (engine::Text* text = loadTxt.Get()) text->text = UITools::GetText(149);
}

void LoadingUI::OnDisplay(const UIArgs& obj) {
  if (obj.empty() || !obj[0].Is<bool>())
    engine::Log::Error("the loading screen was opened without its scene flag; it loads the battle");
  isDramaScene = !obj.empty() && obj[0].Get<bool>();
  fileName = obj.size() > 1 && obj[1].Is<std::string>() ? obj[1].Get<std::string>() : std::string();
  LoadingNextScene();
}

void LoadingUI::LoadingNextScene() {
  UIManager& manager = UIManager::Instance();
  // A battle left during a computer turn still holds both overlays up.
  manager.LockAllTouch(false);
  if (engine::GameObject* overlay = manager.lockTouch2.Get()) overlay->SetActive(false);
  // Copied: the new scene opens its own panel, and this one may not outlive the build.
  const std::string file = fileName;
  if (isDramaScene) {
    if (GameScene* battle = GameScene::Current()) battle->Close();
    DramaScene::Instance().InitWithSaveFile(file);
  } else {
    DramaScene::Instance().Close();
    GameScene::Instance()->InitWithDataFile(file);
  }
}
