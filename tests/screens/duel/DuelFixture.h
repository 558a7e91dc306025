// The duel overlay opened on the program's start-up, with fighters bound to stand-alone units whose
// West lists are stand 4 × 0.25 s, attack 4 × 0.1 s, walk 4 × 0.25 s, defend and defendLiveup
// 2 × 0.5 s, defendFailed 1 × 0.5 s and standWeak 2 × 0.25 s. Time moves only when a test steps
// the tweens, by exact amounts.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/AnimationComponent.h"
#include "battle/Unit.h"
#include "engine/AssetSource.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/TeamData.h"
#include "foundation/ui/UITools.h"
#include "screens/duel/GameArenaLayerUI.h"
#include "tests/screens/ScreenFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

class DuelFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    overlay = OpenPop<GameArenaLayerUI>(kGameArenaLayerUIPath);
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->playerFighter.Get(), nullptr);
    ASSERT_NE(overlay->enemyFighter.Get(), nullptr);
  }

  // A unit of the hero with lists of the sizes above, its frames named "<list> <index>".
  Unit* MakeUnit(int heroNum, int teamType) {
    const HeroData* row = DataCache::GetInstance().HeroWithNum(heroNum);
    if (!row) throw std::runtime_error("no hero " + std::to_string(heroNum));
    engine::GameObject* object = engine::CreateGameObject("duel unit " + std::to_string(heroNum));
    auto* animator = object->AddComponent<AnimationComponent>();
    animator->animDatas.assign(20, {});
    for (int kind = 0; kind < 20; ++kind) {
      int count = 4;
      if (kind >= defendDown && kind <= defendRight) count = 2;
      if (kind == defendLiveup) count = 2;
      if (kind == defendFailed) count = 1;
      if (kind == standWeak) count = 2;
      for (int i = 0; i < count; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = std::to_string(kind) + " " + std::to_string(i);
        sprite->region = {0, 0, 96, 96};
        animator->animDatas[static_cast<size_t>(kind)].push_back(sprite);
      }
    }
    animator->standLeft = animator->animDatas[standLeft];
    auto* unit = object->AddComponent<Unit>();
    unit->mySprite = animator;
    unit->info = std::make_shared<InfoComponent>(*row);
    teams.push_back(std::make_unique<TeamData>());
    teams.back()->type = teamType;
    unit->info->team = teams.back().get();
    return unit;
  }
  // Both fighters bound: hero 0 as a footman for the player, hero 14 for the enemy.
  void BindBoth(int playerType = 1, int enemyType = 1) {
    Player().SetArenaUnitWith(MakeUnit(0, playerType));
    Enemy().SetArenaUnitWith(MakeUnit(14, enemyType));
  }

  ArenaUnitItemUI& Player() { return *overlay->playerFighter.Get(); }
  ArenaUnitItemUI& Enemy() { return *overlay->enemyFighter.Get(); }
  static float X(ArenaUnitItemUI& fighter) { return fighter.transform().localPosition().x; }
  static engine::Image& Sprite(ArenaUnitItemUI& fighter) { return *fighter.sprite.Get(); }
  static FrameAnimator& Frames(ArenaUnitItemUI& fighter) { return *fighter.spriteFrame.Get(); }
  // The name of the frame the fighter shows ("<list> <index>").
  static std::string Shown(ArenaUnitItemUI& fighter) {
    auto& sprite = Sprite(fighter).sprite;
    return sprite ? sprite->name : "";
  }

  // Starts what was built (time-0 steps run) or moves every tween on by exact seconds.
  static void Step(float seconds = 0) { engine::Engine::Get().tweens().Update(seconds, seconds); }

  static engine::RecordingAudioBackend& Audio() {
    return dynamic_cast<engine::RecordingAudioBackend&>(engine::Engine::Get().audio());
  }
  static int EffectPlays(const std::string& name) {
    int plays = 0;
    for (const auto& call : Audio().calls)
      if (call.op == "play" && call.clip == engine::AssetKey("Sound/" + name)) ++plays;
    return plays;
  }

  GameArenaLayerUI* overlay = nullptr;
  std::vector<std::unique_ptr<TeamData>> teams;
};

#endif
