// The animated actions of a battle unit: strikes, defences, effects, state changes, level-ups,
// items, exits and scripted gestures, each built as a sequence that the caller starts.
#include "battle/AnimationComponent.h"

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfActionWithTag(SDramaActionTag) {
  return engine::NewSequence(gameObject());
}

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfAttackWithIsCrit(bool, const std::string&) {
  return engine::NewSequence(gameObject());
}

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfDefendWithIsBlock(bool, bool, const std::string&) {
  return engine::NewSequence(gameObject());
}

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfStandWithIsWeak(bool) {
  return engine::NewSequence(gameObject());
}

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfMagicMeffAnimWithMagic(const MagicData&, bool) {
  return engine::NewSequence(gameObject());
}

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfMagicSeffAnimWithStateChange(CharStateChange) {
  return engine::NewSequence(gameObject());
}

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfStateWith(const std::vector<int>&) {
  return engine::NewSequence(gameObject());
}

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfLevelUp() { return engine::NewSequence(gameObject()); }

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfWeaponLevelUp() {
  return engine::NewSequence(gameObject());
}

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfArmorLevelUp() { return engine::NewSequence(gameObject()); }

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfTeamLevelUp() { return engine::NewSequence(gameObject()); }

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfGiveSundryWith(const EquipmentData&) {
  return engine::NewSequence(gameObject());
}

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfUseSundryWith(const EquipmentData&) {
  return engine::NewSequence(gameObject());
}

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfGetItemWithIcon(int) {
  return engine::NewSequence(gameObject());
}

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfExit(bool) { return engine::NewSequence(gameObject()); }

std::shared_ptr<engine::Sequence> AnimationComponent::AnimOfHide() { return engine::NewSequence(gameObject()); }
