// A hero's portrait on the story stage, 64 units wide: fades in at a screen position and glides.
#pragma once
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "foundation/data/HeroInfoData.h"
#include "foundation/kit/ILRBehaviour.h"

class DramaHead : public ILRBehaviour {
 public:
  static constexpr float kHeadWidth = 64;

  int unitID = 0;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  // Binds and sizes the head; it starts fully transparent.
  void InitWithHero(const HeroInfoData& hero);
  // Puts the head at a script position and fades it in over 1 s.
  engine::SequencePtr AnimOfDisplayWith(engine::Vec2 posPC);
  // Glides to a script position at 1000 units a second.
  engine::ValueTweenPtr AnimofMoveTo(engine::Vec2 posPC);
  // Fades the head out over 1 s; it stays, transparent.
  engine::ValueTweenPtr AnimOfHide();
  // Runs every fade and glide of the head to its end, so the steps waiting on them finish before
  // the head is taken away.
  void CompleteAnimations();
  // Script positions have their origin at the top left of the design screen, y growing down.
  static engine::Vec2 ConvertPos(engine::Vec2 pos);

 private:
  void Track(engine::TweenPtr tween);
  std::vector<std::weak_ptr<engine::Tween>> animations;
};
