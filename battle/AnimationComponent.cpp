// Frame lists, poses, facing and walking of a battle unit.
#include "battle/AnimationComponent.h"

void AnimationComponent::Awake() {}
void AnimationComponent::Update() {}
void AnimationComponent::OnDestroy() {}
void AnimationComponent::SetData(int num, SDramaObjectDirectionTag dir) {
  animNum = num;
  currentDir = dir;
}
void AnimationComponent::SetData(int) {}
std::shared_ptr<engine::Sprite> AnimationComponent::CreatSprite(int, const std::string&, int) { return nullptr; }
Anim AnimationComponent::GetAnim(const std::string&, SDramaObjectDirectionTag) const { return standDown; }
const SpriteList& AnimationComponent::GetAnimSprite(const std::string& anim, SDramaObjectDirectionTag dir) const {
  return GetAnimSprite(GetAnim(anim, dir));
}
const SpriteList& AnimationComponent::GetAnimSprite(Anim anim) const {
  static const SpriteList empty;
  return anim >= 0 && anim < static_cast<int>(animDatas.size()) ? animDatas[anim] : empty;
}
float AnimationComponent::GetDelayTime(Anim) { return framesDelayDefault; }
float AnimationComponent::GetDelayTime(const std::string& anim) const {
  return GetDelayTime(GetAnim(anim, currentDir));
}
float AnimationComponent::GetFramesDelayTime(Anim anim) const {
  return GetDelayTime(anim) * static_cast<float>(GetAnimSprite(anim).size());
}
float AnimationComponent::GetFramesDelayTime(const std::string& anim) const {
  return GetFramesDelayTime(GetAnim(anim, currentDir));
}
bool AnimationComponent::GetFlip(Anim anim) {
  return anim == atkRight || anim == walkRight || anim == standRight || anim == defendRight;
}
void AnimationComponent::Play(Anim, bool) {}
void AnimationComponent::Play(const std::string& anim) { Play(GetAnim(anim, currentDir), true); }
void AnimationComponent::Play(const std::string& anim, SDramaObjectDirectionTag dir) { Play(GetAnim(anim, dir), true); }
void AnimationComponent::SetFilp(bool) {}
void AnimationComponent::SetFilp(SDramaObjectDirectionTag dir) { SetFilp(dir == SDramaObjectDirectionTagEast); }
void AnimationComponent::SetSpriteFrameIndex(int) {}
void AnimationComponent::SetStand() {}
void AnimationComponent::SetNormalAnimation() {}
void AnimationComponent::SetStaticAnimation() {}
void AnimationComponent::StopAllAnim() {}
void AnimationComponent::StopAllAction() { StopAllAnim(); }
void AnimationComponent::HideSkillAnimSprite() {}
void AnimationComponent::TurnBegin() {}
void AnimationComponent::TurnOver() {}
void AnimationComponent::SetOverColor() {}
void AnimationComponent::SetNoneColor() {}
void AnimationComponent::SetColor(engine::Color) {}
void AnimationComponent::CheckCharStateDisplay() {}
SDramaObjectDirectionTag AnimationComponent::DramaDirectionWith(const std::string&) {
  return SDramaObjectDirectionTagSouth;
}
std::string AnimationComponent::DirectionWith(SDramaObjectDirectionTag) { return "Down"; }
std::string AnimationComponent::DirectionFrom(engine::Vec2 p1, engine::Vec2 p2) const {
  return DirectionWith(DirectionTagFrom(p1, p2));
}
SDramaObjectDirectionTag AnimationComponent::DirectionTagFrom(engine::Vec2, engine::Vec2) const { return currentDir; }
Anim AnimationComponent::AnimOfSwerveWithTag(SDramaObjectDirectionTag dir) {
  currentDir = dir;
  return standDown;
}
void AnimationComponent::MoveByPath(std::vector<TileData*>) {}
void AnimationComponent::MoveAIByPath(std::vector<TileData*>) {}
void AnimationComponent::AnimOfMoveWithCoord(engine::Vec2, int, std::function<void()>) {}
void AnimationComponent::StartMoveAnimationWithType(int, int) {}
void AnimationComponent::PlayMoveSoundWithTileType(int) {}
