// A hero's figure on the story stage: faces one of four ways on the sheared grid, shows poses from
// its picture set, walks with a two-frame loop, fades out and shows a speech mark.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "drama/stage/RDramaTags.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "foundation/data/HeroInfoData.h"
#include "foundation/kit/FrameAnimator.h"
#include "foundation/kit/ILRBehaviour.h"

class DramaObject : public ILRBehaviour {
 public:
  static constexpr float dramaObjectSpeed = 200.0f;  // stage pixels a second at device scale 1

  engine::Ref<engine::SpriteRenderer> spriteRender;
  engine::Ref<engine::GameObject> talkIcon1;
  engine::Ref<engine::GameObject> talkIcon2;
  int imageNum = 0;
  int headNum = 0;
  bool isStartMove = false;
  bool isEndMove = false;
  RDramaObjectDirectionTag currentDir = RDramaObjectDirectionTagNorth;
  engine::Vec2 currentCoord{0, 0};
  std::shared_ptr<HeroInfoData> heroData;  // the roster entry's own record, kept alive with it
  engine::Ref<FrameAnimator> frameAnimator;

  // Binds the figure to a hero; it stays hidden until displayed.
  void SetData(std::shared_ptr<HeroInfoData> data);
  // Shows the figure at once at a grid point; an action other than RDramaActionTagNone is played from where the
  // animator stands.
  void DisplayAnimationWithCoord(engine::Vec2 coord, RDramaObjectDirectionTag directionTag,
                                 RDramaActionTag rActionType);
  // Loads a pose (or the walk) into the animator for one pass and returns it, not yet playing.
  FrameAnimator* AnimationOfAction(RDramaActionTag actionTag, RDramaObjectDirectionTag directionTag);
  // The animator's finish callback runs `done` once and then clears itself, so later pauses and
  // poses do not fire it again.
  void OnActionFinishedOnce(std::function<void()> done);
  // Ends a pose under way, so a step waiting for its pass finishes: used when the figure leaves the
  // stage, where its animator stops running.
  void EndAction();
  // The walk to a grid point, ending in `standDir`; built, not yet playing.
  engine::SequencePtr MoveToCoord(engine::Vec2 coord, RDramaObjectDirectionTag standDir);
  // Fades to 0.3 alpha over 0.3 s, then hides the figure; built, not yet playing.
  engine::SequencePtr HideAnimation();
  void DisplayTalkIcon();
  void HideTalkIcon();

  // The stage projection from grid coordinates to local pixels.
  static engine::Vec2 PixelCoordWithShearCoord(engine::Vec2 pos);
  // The facing of a walk from c1 to c2; a zero move faces West.
  static RDramaObjectDirectionTag DirectionFromCoord1(engine::Vec2 c1, engine::Vec2 c2);

  void SetSprite();
  void CheckDir(RDramaObjectDirectionTag dir);
  // Frame i of picture set num.
  std::shared_ptr<engine::Sprite> CreatSprite(int num, int i);
  void Init();

  // The figure's entry of a story save.
  engine::Json DramaObjectDictionary() const;

  void Update() override;

 private:
  // The picture set for a facing: the base set looks East and South, the next West and North.
  int SetFor(RDramaObjectDirectionTag dir) const;
};
