// A story figure: picture sets, facing, poses, the walk, the fade-out and the save entry.
#include "drama/stage/DramaObject.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"

namespace {

// Two picture sets and one horizontal mirror cover the four facings. With imageNum 40, South is
// set 40 as drawn, East is set 40 flipped, North is set 41 as drawn and West is set 41 flipped.
// SetFor picks the set and CheckDir the flip, so the two must change together.
bool FacesBack(RDramaObjectDirectionTag dir) {
  return dir == RDramaObjectDirectionTagWest || dir == RDramaObjectDirectionTagNorth;
}

constexpr int kStandFrame = 1;
constexpr int kWalkFrame1 = 2, kWalkFrame2 = 3;
constexpr int kBaseSortingOrder = 1000;
constexpr float kHideAlpha = 0.3f, kHideSeconds = 0.3f;

// Truncates towards zero, held to the int range: a figure sent far off still saves and sorts.
int TruncatedInt(double value) {
  // NaN fails both range comparisons below, and converting it or an out-of-range value to int is
  // undefined in C++, hence the checks before the cast.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

// Can be called again: each reference is looked up only while it is empty, so no second animator
// is added. The sprite renderer comes first because the animator is handed it.
void DramaObject::Init() {
  engine::Transform& self = transform();
  if (!spriteRender)
    if (engine::Transform* sprite = self.Find("sprite"))
      spriteRender = sprite->gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!talkIcon1)
    if (engine::Transform* icon = self.Find("sprite/talkicon1")) talkIcon1 = icon->gameObject();
  if (!talkIcon2)
    if (engine::Transform* icon = self.Find("sprite/talkicon2")) talkIcon2 = icon->gameObject();
  if (!frameAnimator) {
    frameAnimator = gameObject()->AddComponent<FrameAnimator>();
    frameAnimator->Init(spriteRender.Get());
  }
}

// A null hero is accepted and leaves picture set 0 and head 0. Only the sprite child is switched
// off; the figure's own object stays as it is, and DisplayAnimationWithCoord turns the sprite on.
void DramaObject::SetData(std::shared_ptr<HeroInfoData> data) {
  Init();
  heroData = std::move(data);
  isStartMove = false;
  isEndMove = false;
  imageNum = heroData ? heroData->numRAnim : 0;
  currentDir = RDramaObjectDirectionTagNorth;
  if (engine::SpriteRenderer* sprite = spriteRender.Get()) sprite->gameObject()->SetActive(false);
  headNum = heroData ? heroData->numHead : 0;
  if (heroData) gameObject()->SetName(UITools::GetText(heroData->name));
  currentCoord = {0, 0};
  HideTalkIcon();
}

int DramaObject::SetFor(RDramaObjectDirectionTag dir) const { return imageNum + (FacesBack(dir) ? 1 : 0); }

// Set 41, frame 1 loads "Image/RDrama/PMapObj/PMapObj41/1".
std::shared_ptr<engine::Sprite> DramaObject::CreatSprite(int num, int i) {
  return engine::LoadSprite("Image/RDrama/PMapObj/PMapObj" + std::to_string(num) + "/" + std::to_string(i));
}

void DramaObject::SetSprite() {
  if (engine::SpriteRenderer* sprite = spriteRender.Get())
    sprite->sprite = CreatSprite(SetFor(currentDir), kStandFrame);
  CheckDir(currentDir);
}

void DramaObject::CheckDir(RDramaObjectDirectionTag dir) {
  if (engine::SpriteRenderer* sprite = spriteRender.Get())
    sprite->flipX = dir == RDramaObjectDirectionTagEast || dir == RDramaObjectDirectionTagWest;
}

void DramaObject::DisplayAnimationWithCoord(engine::Vec2 coord, RDramaObjectDirectionTag directionTag,
                                            RDramaActionTag rActionType) {
  // Set before SetSprite, which takes both the picture set and the mirroring from currentDir.
  currentDir = directionTag;
  SetSprite();
  engine::SpriteRenderer* sprite = spriteRender.Get();
  // HideAnimation leaves the sprite at 0.3 alpha and the whole object inactive, so a figure shown
  // again needs its colour and its active state restored.
  if (sprite) sprite->color = engine::Color::White();
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  if (sprite && !sprite->gameObject()->activeSelf()) sprite->gameObject()->SetActive(true);
  currentCoord = coord;
  engine::Vec2 pixel = PixelCoordWithShearCoord(coord);
  transform().SetLocalPosition({pixel.x, pixel.y, 0});
  if (rActionType != RDramaActionTagNone)
    if (FrameAnimator* animator = AnimationOfAction(rActionType, directionTag)) animator->Play(-1);
}

// Any action but the walk is a single picture whose frame number is the tag's own value, so
// renumbering the tags would change the pictures shown. The set follows directionTag, not
// currentDir; PlayEvent then brings currentDir and the flip into line with it.
FrameAnimator* DramaObject::AnimationOfAction(RDramaActionTag actionTag, RDramaObjectDirectionTag directionTag) {
  FrameAnimator* animator = frameAnimator.Get();
  if (!animator) return nullptr;
  int set = SetFor(directionTag);
  FrameAnimator::Frames frames;
  if (actionTag == RDramaActionTagMove) {
    frames = {CreatSprite(set, kWalkFrame1), CreatSprite(set, kWalkFrame2)};
  } else {
    frames = {CreatSprite(set, static_cast<int>(actionTag))};
  }
  animator->nowAnim = "AnimationOfAction";
  animator->SetFrames(std::move(frames));
  engine::Ref<DramaObject> self(this);
  animator->PlayEvent = [self, directionTag] {
    if (DramaObject* figure = self.Get()) {
      figure->currentDir = directionTag;
      figure->CheckDir(directionTag);
    }
  };
  animator->SetLoop(1);
  return animator;
}

void DramaObject::OnActionFinishedOnce(std::function<void()> done) {
  FrameAnimator* animator = frameAnimator.Get();
  if (!animator) return;
  engine::Ref<FrameAnimator> owner(animator);
  animator->FinishEvent = [owner, done = std::move(done)]() mutable {
    // Clearing FinishEvent can destroy this lambda together with its captures, so the callback is
    // moved to a local first.
    std::function<void()> run = std::move(done);
    // Cleared before it runs: the handler may pose the figure again and set a new one.
    if (FrameAnimator* self = owner.Get()) self->FinishEvent = nullptr;
    if (run) run();
  };
}

void DramaObject::EndAction() {
  // Pausing is what fires the finish callback. With none set, nobody is waiting and the animator
  // is left alone.
  if (FrameAnimator* animator = frameAnimator.Get(); animator && animator->FinishEvent) animator->Pause();
}

engine::SequencePtr DramaObject::MoveToCoord(engine::Vec2 coord, RDramaObjectDirectionTag standDir) {
  // Facing and duration are fixed from currentCoord when the walk is built, and currentCoord
  // changes only on arrival. A walk that follows another must therefore be built after the first
  // has ended, or it is measured from the old point.
  RDramaObjectDirectionTag dir = DirectionFromCoord1(currentCoord, coord);
  engine::Vec2 target = PixelCoordWithShearCoord(coord);
  engine::Vec2 start = PixelCoordWithShearCoord(currentCoord);
  // Distance is in pixels, not grid steps: 10 steps along x are about 89.4 pixels, so 0.45 s at
  // scale 1 and half that at scale 2.
  float duration = (target - start).Length() / (UIManager::Instance().deviveScaleX * dramaObjectSpeed);

  engine::Ref<DramaObject> self(this);
  engine::SequencePtr walk = engine::NewSequence(this);
  // The callbacks only raise flags for the animator; Update starts and pauses the walk loop.
  walk->AppendCallback([self, dir] {
    if (DramaObject* figure = self.Get()) {
      figure->isStartMove = true;
      figure->currentDir = dir;
      figure->SetSprite();
    }
  });
  walk->Append(engine::TweenLocalMove(transform(), {target.x, target.y, 0}, duration, engine::Ease::Linear));
  walk->AppendCallback([self, coord, standDir] {
    if (DramaObject* figure = self.Get()) {
      figure->currentCoord = coord;
      figure->isEndMove = true;
      figure->currentDir = standDir;
      figure->SetSprite();
    }
  });
  return walk;
}

engine::SequencePtr DramaObject::HideAnimation() {
  engine::Ref<engine::SpriteRenderer> sprite = spriteRender;
  engine::Ref<DramaObject> self(this);
  engine::SequencePtr hide = engine::NewSequence(this);
  hide->Append(engine::TweenAlpha(
      this, [sprite] { return sprite ? sprite->color : engine::Color::White(); },
      [sprite](engine::Color c) {
        if (engine::SpriteRenderer* renderer = sprite.Get()) renderer->color = c;
      },
      kHideAlpha, kHideSeconds));
  hide->AppendCallback([self] {
    if (DramaObject* figure = self.Get()) {
      // Must come before the object goes inactive, since a waiting pose could no longer finish
      // afterwards.
      figure->EndAction();
      figure->gameObject()->SetActive(false);
    }
  });
  return hide;
}

void DramaObject::DisplayTalkIcon() {
  // The first icon serves East, the second the other three facings. Both are set each time, so a
  // figure that has turned never shows two.
  bool east = currentDir == RDramaObjectDirectionTagEast;
  if (engine::GameObject* icon = talkIcon1.Get()) icon->SetActive(east);
  if (engine::GameObject* icon = talkIcon2.Get()) icon->SetActive(!east);
}

void DramaObject::HideTalkIcon() {
  if (engine::GameObject* icon = talkIcon1.Get()) icon->SetActive(false);
  if (engine::GameObject* icon = talkIcon2.Get()) icon->SetActive(false);
}

engine::Vec2 DramaObject::PixelCoordWithShearCoord(engine::Vec2 pos) {
  // The grid is sheared, then turned into the 2:1 diagonal view with y flipped; single precision
  // throughout so figures land on the same pixels as the pictures were drawn for.
  engine::Vec2 half = UIManager::Instance().HalfWinSize;
  // One step along x moves the figure about (8, -4) pixels and one along y about (-8, -4). Grid
  // (0, 0) lands near (310, 586) before half the window size is taken off.
  float a = pos.x * 8.944272f;
  float b = pos.y * 8.944272f * 0.8f;
  float x = a + b / -1.3333333f + 19.677399f;
  float y = b - 676.18695f;
  return {x * 0.89442736f - y * 0.44721323f - 10.0f - half.x, -10.0f - (y * 0.89442736f + x * 0.44721323f) - half.y};
}

RDramaObjectDirectionTag DramaObject::DirectionFromCoord1(engine::Vec2 c1, engine::Vec2 c2) {
  float dx = c2.x - c1.x, dy = c2.y - c1.y;
  // The longer axis decides and a tie goes to x: a move of (3, -3) faces East, one of (1, 4)
  // South.
  if (std::fabs(dx) >= std::fabs(dy)) return dx > 0 ? RDramaObjectDirectionTagEast : RDramaObjectDirectionTagWest;
  return dy > 0 ? RDramaObjectDirectionTagSouth : RDramaObjectDirectionTagNorth;
}

// InitWithCouncilSave reads these keys back, so names must match on both sides. Fractions are cut,
// 4.8 to 4, and a figure saved in mid-walk is stored at its starting point.
engine::Json DramaObject::DramaObjectDictionary() const {
  engine::Json entry = engine::Json::object();
  entry["UnitID"] = heroData ? heroData->num : 0;
  entry["CoordX"] = TruncatedInt(currentCoord.x);
  entry["CoordY"] = TruncatedInt(currentCoord.y);
  entry["Direction"] = static_cast<int>(currentDir);
  return entry;
}

void DramaObject::Update() {
  // Figures lower on the screen draw in front: y 120.7 gives 880, y -50.2 gives 1050. Subtracting
  // as double keeps an extreme y from overflowing int before the clamp.
  if (engine::SpriteRenderer* sprite = spriteRender.Get())
    sprite->sortingOrder =
        TruncatedInt(kBaseSortingOrder - static_cast<double>(TruncatedInt(transform().position().y)));
  FrameAnimator* animator = frameAnimator.Get();
  // Start is handled before end, so a walk so short that both flags are up in one frame still
  // finishes paused.
  if (isStartMove) {
    isStartMove = false;
    if (FrameAnimator* walk = AnimationOfAction(RDramaActionTagMove, currentDir)) {
      // Replaces the single pass set by AnimationOfAction, so the steps go on until isEndMove
      // pauses them.
      walk->SetLoop(-1);
      walk->Play(-1);
    }
  }
  if (isEndMove) {
    isEndMove = false;
    if (animator) animator->Pause();
  }
}
