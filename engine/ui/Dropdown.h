// A drop-down: a list of text options, the chosen index with onValueChanged on a change, a caption
// showing the chosen option, and a list of items opened over the canvas by a click.
#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class Text;

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  Ref<Text> captionText;
  Event<int> onValueChanged;
  float itemHeight = 0;  // 0: the drop-down's own height
  Color listColor{1, 1, 1, 1};

  const std::vector<std::string>& options() const { return options_; }
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions();
  int value() const { return value_; }
  // Clamped to the options; fires only on a change.
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  void RefreshShownValue();

  bool IsExpanded() const { return static_cast<bool>(list_); }
  void Show();
  void Hide();
  // The item objects of the open list, in option order (empty when closed).
  std::vector<GameObject*> Items() const;

  void Awake() override;
  // The open list lies on the canvas root, outside the drop-down: it goes when its owner hides.
  void OnDisable() override { Hide(); }
  void OnDestroy() override { Hide(); }
  void OnPointerClick(PointerEventData&) override;

 private:
  friend class DropdownItem;
  void Set(int index, bool notify);
  void Choose(int index);

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

// One row of an open drop-down list.
class DropdownItem : public Component, public PointerClickHandler {
 public:
  Ref<Dropdown> owner;
  int index = 0;
  void OnPointerClick(PointerEventData&) override;
};

// Closes an open drop-down list when the player clicks beside it.
class DropdownBlocker : public Component, public PointerClickHandler {
 public:
  Ref<Dropdown> owner;
  void OnPointerClick(PointerEventData&) override {
    if (Dropdown* d = owner.Get()) d->Hide();
  }
};

}  // namespace engine
