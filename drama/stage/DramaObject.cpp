// A story figure: picture sets, facing, poses, the walk, the fade-out and the save entry.
#include "drama/stage/DramaObject.h"

void DramaObject::SetData(std::shared_ptr<HeroInfoData> data) { heroData = std::move(data); }
void DramaObject::DisplayAnimationWithCoord(engine::Vec2, RDramaObjectDirectionTag, RDramaActionTag) {}
FrameAnimator* DramaObject::AnimationOfAction(RDramaActionTag, RDramaObjectDirectionTag) { return frameAnimator.Get(); }
void DramaObject::OnActionFinishedOnce(std::function<void()>) {}
engine::SequencePtr DramaObject::MoveToCoord(engine::Vec2, RDramaObjectDirectionTag) {
  return engine::NewSequence(this);
}
engine::SequencePtr DramaObject::HideAnimation() { return engine::NewSequence(this); }
void DramaObject::DisplayTalkIcon() {}
void DramaObject::HideTalkIcon() {}
engine::Vec2 DramaObject::PixelCoordWithShearCoord(engine::Vec2 pos) { return pos; }
RDramaObjectDirectionTag DramaObject::DirectionFromCoord1(engine::Vec2, engine::Vec2) {
  return RDramaObjectDirectionTagWest;
}
void DramaObject::SetSprite() {}
void DramaObject::CheckDir(RDramaObjectDirectionTag) {}
std::shared_ptr<engine::Sprite> DramaObject::CreatSprite(int, int) { return nullptr; }
void DramaObject::Init() {}
engine::Json DramaObject::DramaObjectDictionary() const { return engine::Json::object(); }
void DramaObject::Update() {}
int DramaObject::SetFor(RDramaObjectDirectionTag) const { return imageNum; }
