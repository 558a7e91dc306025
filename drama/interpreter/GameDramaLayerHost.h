// The battle-script host the drama engine puts in GameHooks: it adds a GameDramaLayer to the
// battle's "gameDramaLayer" object and passes the battle's calls on to it.
#pragma once
#include "battle/BattleScriptHost.h"
#include "engine/Object.h"

class GameDramaLayer;

class GameDramaLayerHost : public BattleScriptHost {
 public:
  void CreateOn(engine::GameObject& object) override;
  void ExcuteDrama() override;
  void StopDrama() override;
  kDMCState DmcStoryState() const override;
  void TouchEnd(float x, float y) override;
  bool BeginTestCondition(TestType testType, int checkIndex) override;

  // The layer of the running battle, or none.
  GameDramaLayer* RunningLayer() const;

 private:
  engine::Ref<GameDramaLayer> layer_;
};
