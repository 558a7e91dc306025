// One duel fighter: a battle unit shown enlarged with its own West-facing frames. Everything it
// does on the duel stage is built here as a sequence that has not run yet; the caller appends its
// completion and lets it run. The facing, positions and end points are read when a sequence is
// built, not when it plays.
#pragma once
#include <string>
#include <vector>

#include "battle/AnimationComponent.h"
#include "battle/Unit.h"
#include "drama/DramaPanelInterfaces.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/kit/FrameAnimator.h"
#include "foundation/ui/UIBase.h"

inline constexpr const char* kArenaUnitItemUIPath = "Prefab/UI/ArenaUnitItemUI";

class ArenaUnitItemUI : public UIBaseItem, public ArenaFighter {
 public:
  static constexpr float ArenaUnitScale = 1.5f;

  engine::Ref<engine::Image> sprite;
  int animNum = 0;
  InfoComponentPtr info;
  engine::Ref<FrameAnimator> spriteFrame;
  // A unit lives only as long as its battle: the handle reads null once it is gone.
  engine::Ref<Unit> unit;
  float unitLength = 0;
  bool isEnemy = false;

  void AutoGetComponents() override;
  void Events() override {}
  // The frame animator on the sprite and the unit of distance.
  void OnInit() override;
  void Refresh() override {}
  void SetData(const UIArg&) override {}

  void SetArenaUnitWith(Unit* tUnit) override;
  Unit* BoundUnit() const override { return unit.Get(); }
  engine::SequencePtr AnimOfDisplayWith(bool isEnemy, int tag) override;
  engine::SequencePtr AnimOfActionWithTag(int actionTag) override;
  engine::SequencePtr AnimOfDead() override;
  engine::SequencePtr AnimOfAttackAction1WithTag(int tag, bool isAttack, bool isCrit) override;
  engine::SequencePtr AnimOfAttackAction2WithTag(int tag, bool isAttack, bool isBlock) override;
  engine::SequencePtr AttackAnimWithIsCrit(bool isCrit);
  engine::SequencePtr MoveSequenceWithDeltaX(float deltaX, bool isMoveAttack);

  void TurnBack();
  void SetScale(engine::Vec3 scale);
  // 1 flashes (lightness 1.5); every other value is the normal look.
  void SetL(float l);
  void StartMoveAnim();
  void PlayAttackAnimInMove();
  void PlayMoveSound();
  void PlayAttackSpaceSound();
  void PlayBeAttackedSoundWith(bool isCrit);
  void PlayBlockSoundWith(bool isCrit);

 private:
  // A named list ("stand", "attack", "walk", "defend") or a list by kind, always the West one,
  // with its frame time.
  struct FrameList {
    SpriteList frames;
    float frameTime = 0;
    float Running() const { return frameTime * static_cast<float>(frames.size()); }
  };
  FrameList West(const std::string& name) const;
  FrameList Kind(Anim anim) const;
  void Show(const FrameList& list, int frame);
  void PlayList(const FrameList& list, int loops);
  void LoopOnce();
  int TeamType() const;
  float ScaleX() const;
  // The empty sequence, logged, that an animation of a fighter without a live unit gives.
  engine::SequencePtr Unbound(const std::string& what);
  bool Bound() const { return unit.Get() && unit->mySprite; }
  engine::SequencePtr Struck(int tag, bool isCrit);
};
