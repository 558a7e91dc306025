// A story head: its picture, size, fade-in and glide.
#include "drama/stage/DramaHead.h"

#include <string>

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "foundation/ui/UIManager.h"

namespace {

// Builds a portrait's picture and the tweens that fade and move it. InitWithHero comes first, as
// it binds the renderer the fades write to and makes it transparent. The animation methods return
// their tween and also pass it to Track, which holds it weakly, so CompleteAnimations can finish
// whatever is still alive.
constexpr int kHeadSortingOrder = 10;
constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 1;
constexpr float kGlideSpeed = 1000;  // units a second

}  // namespace

void DramaHead::InitWithHero(const HeroInfoData& hero) {
  unitID = hero.num;
  // A renderer already bound is kept; otherwise it comes from the child named "head".
  if (!spriteRenderer)
    if (engine::Transform* head = transform().Find("head"))
      spriteRenderer = head->gameObject()->GetComponent<engine::SpriteRenderer>();
  engine::SpriteRenderer* renderer = spriteRenderer.Get();
  if (!renderer) {
    engine::Log::Error("the head of hero " + std::to_string(unitID) + " has no \"head\" renderer");
    return;
  }
  std::string path = "Image/Others/Head/Head" + std::to_string(hero.numHead);
  renderer->sprite = engine::LoadSprite(path);
  renderer->color = {1, 1, 1, 0};
  renderer->sortingOrder = kHeadSortingOrder;
  // Reset before measuring, so a scale left by an earlier call cannot affect the width read below.
  renderer->transform().SetLocalScale({1, 1, 1});
  float width = renderer->Bounds().width;
  if (width <= 0) {
    // Nothing to size by: the head keeps its natural scale.
    engine::Log::Error("the head of hero " + std::to_string(unitID) + " has no picture at " + path);
    return;
  }
  // A picture 128 wide is scaled by 0.5, one 32 wide by 2; the height follows in proportion.
  float scale = kHeadWidth / width;
  renderer->transform().SetLocalScale({scale, scale, 1});
}

engine::Vec2 DramaHead::ConvertPos(engine::Vec2 pos) {
  engine::Vec2 half = UIManager::Instance().HalfWinSize;
  // With a half size of 480 by 320, (0, 0) becomes (-480, 320) and (480, 320) the centre, (0, 0).
  return {pos.x - half.x, half.y - pos.y};
}

engine::SequencePtr DramaHead::AnimOfDisplayWith(engine::Vec2 posPC) {
  // The callbacks run later, when the head or its renderer may be gone, so they test a Ref first.
  engine::Ref<DramaHead> self(this);
  engine::Ref<engine::SpriteRenderer> renderer = spriteRenderer;
  engine::SequencePtr show = engine::NewSequence(this);
  // The head moves when the sequence plays this step, not when it is built.
  show->AppendCallback([self, posPC] {
    if (DramaHead* head = self.Get()) {
      engine::Vec2 at = ConvertPos(posPC);
      head->transform().SetLocalPosition({at.x, at.y, 0});
    }
  });
  show->Append(engine::TweenColor(
      this, [renderer] { return renderer ? renderer->color : engine::Color::White(); },
      [renderer](engine::Color c) {
        if (engine::SpriteRenderer* r = renderer.Get()) r->color = c;
      },
      engine::Color::White(), kFadeInSeconds));
  Track(show);
  return show;
}

// The duration is fixed at this call: 500 units take 0.5 s.
engine::ValueTweenPtr DramaHead::AnimofMoveTo(engine::Vec2 posPC) {
  engine::Vec2 target = ConvertPos(posPC);
  engine::Vec3 end{target.x, target.y, 0};
  // Measured from where the head stands among its siblings, the frame the glide moves it in.
  float seconds = (end - transform().localPosition()).Length() / kGlideSpeed;
  engine::ValueTweenPtr glide = engine::TweenLocalMove(transform(), end, seconds, engine::Ease::Linear);
  Track(glide);
  return glide;
}

engine::ValueTweenPtr DramaHead::AnimOfHide() {
  engine::Ref<engine::SpriteRenderer> renderer = spriteRenderer;
  engine::ValueTweenPtr fade = engine::TweenColor(
      this, [renderer] { return renderer ? renderer->color : engine::Color::White(); },
      [renderer](engine::Color c) {
        if (engine::SpriteRenderer* r = renderer.Get()) r->color = c;
      },
      engine::Color(1, 1, 1, 0), kFadeOutSeconds);
  Track(fade);
  return fade;
}

void DramaHead::Track(engine::TweenPtr tween) {
  // Drops entries whose tween is gone, so the list does not grow with each animation.
  std::erase_if(animations, [](const std::weak_ptr<engine::Tween>& held) { return held.expired(); });
  animations.push_back(tween);
}

void DramaHead::CompleteAnimations() {
  // Moved out first: a completion may start another animation of this head.
  std::vector<std::weak_ptr<engine::Tween>> running = std::move(animations);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  animations.clear();
  // A tween released by now fails to lock and is skipped.
  for (const std::weak_ptr<engine::Tween>& held : running)
    if (engine::TweenPtr tween = held.lock()) tween->Kill(true);
}
