// Toggles and toggle groups.
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/Transform.h"

namespace engine {

void Toggle::Awake() {
  Selectable::Awake();
  // Matches the mark to isOn_ at start-up; Set returns early on an unchanged value and would leave
  // a wrongly shown mark as it is.
  ShowGraphic();
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaving the old group comes first, so the toggle is not listed in two groups at once.
  if (ToggleGroup* old = group_.Get()) old->Remove(this);
  group_ = group;
  if (!group) return;
  group->Add(this);
  // A toggle that joins while on wins: members already on go off with events, while this one fires
  // none.
  if (isOn_) group->TurnOthersOff(this, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* inGroup = group_.Get();
  // In a group that may not be empty, the last toggle on stays on.
  if (!on && inGroup && !inGroup->allowSwitchOff && isOn_) {
    bool othersOn = false;
    for (Toggle* t : inGroup->ActiveToggles()) othersOn = othersOn || t != this;
    if (!othersOn) return;
  }
  if (on == isOn_) return;
  // The state is stored before the others go off and before the events, so a listener that reads
  // this toggle sees the new value.
  isOn_ = on;
  ShowGraphic();
  if (on && inGroup) inGroup->TurnOthersOff(this, notify);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
  if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

void ToggleGroup::Add(Toggle* toggle) {
  for (auto& t : toggles_)
    if (t.Get() == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) {
  // Dead references are dropped in the same pass.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [&](auto& t) { return !t || t.Get() == toggle; }),
                 toggles_.end());
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (auto& t : toggles_)
    if (Toggle* toggle = t.Get(); toggle && toggle->isOn()) on.push_back(toggle);
  return on;
}

void ToggleGroup::TurnOthersOff(Toggle* on, bool notify) {
  // Works on a copy, because a listener may change the membership and invalidate the iteration.
  // Writing isOn_ directly avoids the last-toggle rule in Set.
  std::vector<Ref<Toggle>> members = toggles_;
  for (auto& ref : members) {
    Toggle* other = ref.Get();
    if (!other || other == on || !other->isOn_) continue;
    other->isOn_ = false;
    other->ShowGraphic();
    if (notify) other->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::SetAllTogglesOff() {
  // Ignores allowSwitchOff, so even a group that may not be empty ends up with none on.
  std::vector<Ref<Toggle>> members = toggles_;
  for (auto& ref : members) {
    Toggle* t = ref.Get();
    if (!t || !t->isOn_) continue;
    t->isOn_ = false;
    t->ShowGraphic();
    t->onValueChanged.Invoke(false);
  }
}

}  // namespace engine
