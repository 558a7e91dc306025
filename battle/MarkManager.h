// The range marks of the battle map: pooled reticles and tile marks under the map's child "mark".
#pragma once
#include <memory>

#include "engine/Math.h"
#include "engine/SpriteRenderer.h"
#include "foundation/kit/GameObjectPool.h"
#include "foundation/kit/ILRBehaviour.h"

class MarkManager : public ILRBehaviour {
 public:
  std::unique_ptr<GameObjectPool> attackReticlePool;
  std::unique_ptr<GameObjectPool> tileMarkPool;
  std::unique_ptr<GameObjectPool> tileMarkAtkPool;

  void Awake() override;

  void RunMarkAnimationWithPos(engine::Vec2 pos, bool isForUs);
  void RunForUnableMarkAnimationWithPos(engine::Vec2 pos, bool isForUs);
  void RunTileMarkAtkWithPos(engine::Vec2 pos);
  void RunTileMarkWithPos(engine::Vec2 pos, engine::Color colour);
  void StopAllAnimation();
};

// Turns its object while playing; a template may carry it.
class MarkAnim : public ILRBehaviour {
 public:
  engine::SpriteRenderer* spriteRenderer = nullptr;
  bool isPlay = false;

  void Awake() override;
  void Update() override;
  void Play() { isPlay = true; }
  void Stop();
};
