// The HUD the battle talks to, and the default without screens: no panel, only the turn banner's
// timing, so a battle also runs its turns headless.
#include "battle/BattleHud.h"

#include "battle/GameScene.h"
#include "engine/Engine.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"

namespace {

// The banner stands this long (unscaled: a doubled game speed does not shorten it), then fades.
constexpr float kBannerSeconds = 2.0f;
constexpr float kBannerFadeSeconds = 0.5f;
// How long the stand-in of the strategy call animation lasts.
constexpr float kMagicCallSeconds = 1.6f;

}  // namespace

BattleHud& BattleHud::Current() {
  static DefaultBattleHud fallback;
  BattleHud* hud = GameHooks::Current().battleHud;
  return hud ? *hud : fallback;
}

void DefaultBattleHud::ShowTurn(int, int, int) {
  UIManager& ui = UIManager::Instance();
  ui.LockAllTouch(false);
  if (engine::GameObject* overlay = ui.lockTouch2.Get()) overlay->SetActive(false);

  GameScene* scene = GameScene::Current();
  GameLayer* map = scene ? scene->gameLayer.Get() : nullptr;
  if (!map) return;
  // Owned by the map's object, so a map torn down meanwhile never begins its turn.
  engine::Ref<GameLayer> banneredMap(map);
  engine::GameObject* owner = map->gameObject();
  engine::After(
      kBannerSeconds,
      [banneredMap, owner] {
        engine::After(
            kBannerFadeSeconds,
            [banneredMap] {
              GameLayer* live = banneredMap.Get();
              if (!live || live->isClosing) return;
              live->CheckLockGameTouch();
              live->BeginTurn();
            },
            owner);
      },
      owner, true);
}

std::shared_ptr<engine::Sequence> DefaultBattleHud::AnimOfAddMagicEffectWith(int) {
  GameScene* scene = GameScene::Current();
  GameLayer* map = scene ? scene->gameLayer.Get() : nullptr;
  std::shared_ptr<engine::Sequence> call = engine::NewSequence(map ? map->gameObject() : nullptr);
  call->AppendInterval(kMagicCallSeconds);
  return call;
}

bool DefaultBattleHud::ShowMessage(const std::string&, kMessageBoxType, float seconds, std::function<void()> onClose) {
  engine::After(seconds, std::move(onClose), nullptr, true);
  return true;
}
