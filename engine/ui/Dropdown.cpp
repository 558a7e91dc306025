// Drop-downs.
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace engine {

// Keeps the option list, the chosen index and the caption in step, and builds the open list as
// ordinary scene objects under the canvas root. A click on the control toggles between Show and
// Hide. A click on a row arrives through DropdownItem at Choose, which closes the list and then
// sets the value, while a click on the blocker just closes it. The reference to the list object
// doubles as the open state, so Show and Hide must keep it current.
void Dropdown::Awake() {
  Selectable::Awake();
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  // Goes back to 0 without firing onValueChanged, even when another option was chosen before.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0. The empty list is handled apart because
  // std::clamp needs an upper bound not below the lower one, and here it would be -1.
  int clamped = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  if (clamped == value_) return;
  value_ = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  if (Text* caption = captionText.Get())
    caption->text = value_ < static_cast<int>(options_.size()) ? options_[static_cast<size_t>(value_)] : "";
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

void Dropdown::Show() {
  Canvas* canvas = CanvasOf(*gameObject());
  if (IsExpanded() || !canvas || options_.empty()) return;
  // The layout is brought up to date first, since the rectangle read below decides where the list
  // goes and how wide it is.
  RefreshLayout(transform());
  Transform& root = canvas->transform();
  Rect own = LocalRect(transform());
  // The list hangs under the canvas root rather than under this object, so the corner travels
  // through world space into the root's space.
  Vec3 lowerLeft = root.InverseTransformPoint(transform().TransformPoint({own.x, own.y, 0}));
  float width = own.width, rowHeight = itemHeight > 0 ? itemHeight : own.height;

  GameObject* blocker = CreateGameObject("Blocker", &root);
  blocker->transform().isRect = true;
  StretchToParent(blocker->transform().rect);
  blocker->AddComponent<Image>()->color = Color::Clear();
  blocker->AddComponent<DropdownBlocker>()->owner = this;
  blocker_ = blocker;

  GameObject* list = CreateGameObject("Dropdown List", &root);
  Transform& listTransform = list->transform();
  listTransform.isRect = true;
  // With the pivot at its upper left, the list grows downwards from the drop-down's lower-left
  // corner.
  listTransform.rect.pivot = {0, 1};
  listTransform.rect.anchoredPosition = {lowerLeft.x, lowerLeft.y};
  listTransform.rect.sizeDelta = {width, rowHeight * static_cast<float>(options_.size())};
  list->AddComponent<Image>()->color = listColor;
  list_ = list;

  int fontSize = captionText ? captionText->fontSize : 14;
  for (size_t i = 0; i < options_.size(); ++i) {
    GameObject* item = CreateGameObject("Item " + std::to_string(i) + ": " + options_[i], &listTransform);
    RectData& rect = item->transform().rect;
    item->transform().isRect = true;
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
    // Rows stack down from the list's top edge: at a row height of 30, row 2 sits at -60.
    rect.anchoredPosition = {0, -rowHeight * static_cast<float>(i)};
    rect.sizeDelta = {width, rowHeight};
    item->AddComponent<Image>()->color = Color::Clear();
    auto* row = item->AddComponent<DropdownItem>();
    row->owner = this;
    row->index = static_cast<int>(i);
    GameObject* label = CreateGameObject("Item Label", &item->transform());
    label->transform().isRect = true;
    StretchToParent(label->transform().rect);
    auto* text = label->AddComponent<Text>();
    text->text = options_[i];
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleLeft;
    text->color = captionText ? captionText->color : Color::Black();
  }
  RefreshLayout(transform());
}

void Dropdown::Hide() {
  if (GameObject* list = list_.Get()) Destroy(list);
  if (GameObject* blocker = blocker_.Get()) Destroy(blocker);
  // Clearing the references here makes IsExpanded false on return, whatever the timing of Destroy.
  list_.Reset();
  blocker_.Reset();
}

std::vector<GameObject*> Dropdown::Items() const {
  std::vector<GameObject*> items;
  if (GameObject* list = list_.Get())
    for (auto& child : list->children()) items.push_back(child.get());
  return items;
}

void Dropdown::Choose(int index) {
  Ref<Dropdown> self(this);
  // Closing comes before the value change, so onValueChanged listeners find the list closed and
  // may open it again.
  Hide();
  if (self) SetValue(index);
}

void DropdownItem::OnPointerClick(PointerEventData&) {
  if (Dropdown* dropdown = owner.Get()) dropdown->Choose(index);
}

}  // namespace engine
