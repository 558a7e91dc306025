// The battle scene shell: builds the map and the script host, starts the battle a second later and
// tears both down.
#include "battle/GameScene.h"

#include "battle/BattleHud.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"

namespace {

constexpr float kBattleCameraSize = 350;
constexpr float kStartDelaySeconds = 1;
constexpr int kBattleCannotBeBuiltText = 4910;

}  // namespace

bool GameScene::InitWithDataFile(const std::string& name) {
  // From here on the old map is on its way out: completions run by the kill-all below must not
  // start a turn or write an autosave on it.
  if (GameLayer* old = gameLayer.Get()) old->isClosing = true;

  isGameWin = false;
  if (engine::Camera* camera = engine::MainCamera()) camera->orthographicSize = kBattleCameraSize;
  BattleHud::Current().OpenGameLayerUI();

  fileName = name;
  engine::Engine::Get().tweens().KillAll(true);

  DestroyBattle();

  engine::Transform& scene = transform();
  auto made = engine::Engine::Get().templates().TryInstantiate("Prefab/gamelayer", &scene);
  if (!made.root) {
    engine::Log::Error("the battle map cannot be made: " + made.error);
    RefuseBattle();
    return false;
  }
  made.root->SetName("gameLayer");
  GameLayer* map = made.root->AddComponent<GameLayer>();
  gameLayer = map;

  bool built = fileName.empty() ? map->BattleDramaPreSetting() : map->InitWithSaveFile(fileName);
  if (!built) {
    RefuseBattle();
    return false;
  }

  BattleHud::Current().OpenBattleStartUI();

  engine::GameObject* host = engine::CreateGameObject("gameDramaLayer", &scene);
  gameDramaLayerObject = host;
  BattleScriptHost& script = BattleScriptHost::Current();
  script.CreateOn(*host);
  gameDramaLayer = &script;

  // Owned by the map: a battle closed or replaced within the second never starts.
  engine::After(
      kStartDelaySeconds, [this] { InGame(); }, made.root);
  return true;
}

void GameScene::InGame() {
  GameLayer* map = gameLayer.Get();
  if (!map || map->isClosing) return;
  const std::string& music = DataCache::GetInstance().BGMName;
  if (!music.empty()) AudioEngine::GetInstance().PlayMusic(music);

  if (gameDramaLayer) {
    if (fileName.empty())
      gameDramaLayer->ExcuteDrama();
    else
      gameDramaLayer->StopDrama();
  }
  UIManager::Instance().CloseAllUI();

  BattleHud& hud = BattleHud::Current();
  hud.OpenGameLayerUI();
  // The map may have been closed by the opening drama.
  map = gameLayer.Get();
  if (!map || map->isClosing) return;
  if (fileName == "SaveData2") {
    map->isUpDate = false;
    map->ShowEndTurn();
  } else {
    hud.CheckTurnOver();
  }
}

void GameScene::Close() {
  if (GameLayer* map = gameLayer.Get()) map->isClosing = true;
  engine::Engine::Get().tweens().KillAll(true);
  UIManager& ui = UIManager::Instance();
  ui.LockAllTouch(false);
  if (engine::GameObject* overlay = ui.lockTouch2.Get()) overlay->SetActive(false);
  if (GameLayer* map = gameLayer.Get()) map->ClearScene();
  DestroyBattle();
}

void GameScene::DestroyBattle() {
  if (GameLayer* map = gameLayer.Get()) {
    map->isClosing = true;
    engine::Destroy(map->gameObject());
  }
  if (engine::GameObject* host = gameDramaLayerObject.Get()) engine::Destroy(host);
  gameLayer = nullptr;
  gameDramaLayerObject = nullptr;
  gameDramaLayer = nullptr;
}

void GameScene::RefuseBattle() {
  std::string what = fileName.empty() ? "battle script SDrama" + std::to_string(DataCache::GetInstance().currentSDrama)
                                      : "battle save " + fileName;
  engine::Log::Error("the battle of " + what + " cannot be built; nothing of it is left standing");
  if (GameLayer* map = gameLayer.Get()) map->ClearScene();
  DestroyBattle();
  UIManager::Instance().ShowMessage(UITools::GetText(kBattleCannotBeBuiltText));
}
