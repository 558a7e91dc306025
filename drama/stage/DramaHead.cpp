// A story head: its picture, size, fade-in and glide.
#include "drama/stage/DramaHead.h"

void DramaHead::InitWithHero(const HeroInfoData& hero) { unitID = hero.num; }
engine::SequencePtr DramaHead::AnimOfDisplayWith(engine::Vec2) { return engine::NewSequence(this); }
engine::ValueTweenPtr DramaHead::AnimofMoveTo(engine::Vec2 posPC) {
  return engine::TweenLocalMove(transform(), {posPC.x, posPC.y, 0}, 0);
}
engine::Vec2 DramaHead::ConvertPos(engine::Vec2 pos) { return pos; }
