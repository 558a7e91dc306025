// Child lookup and event binding for panels, views and rows.
#include "foundation/ui/UIExtension.h"

#include "engine/Log.h"

using engine::Transform;

// Finds widgets by path and attaches handlers to them. The Acquire functions go through Lookup,
// which logs a miss and returns null, and the binding functions skip a null widget, so a wrong
// path costs a warning and a dead control, not a crash. The overloads that take a path resolve the
// widget and end in the static overload, which sets the listener.
Transform* UIExtension::Lookup(const std::string& path, Transform* parent) {
  Transform* found = parent ? parent->Find(path) : nullptr;
  if (!found) engine::Log::Warning("Not found Component,maybe " + path + " is not absolute path.");
  return found;
}

engine::GameObject* UIExtension::AcquireGameObject(const std::string& path) const {
  Transform* found = AcquireTransform(path);
  return found ? found->gameObject() : nullptr;
}

Transform* UIExtension::AcquireTransform(const std::string& path) const { return Lookup(path, &transform()); }

// Tries the whole path at one level before going deeper, and finishes one child's subtree before
// the next child. For "Icon", A/Row/Icon is therefore found before B/Icon when A comes first,
// though it lies deeper. A miss is silent here.
Transform* UIExtension::FindChild(Transform* parent, const std::string& path) {
  if (!parent) return nullptr;
  if (Transform* direct = parent->Find(path)) return direct;
  for (int i = 0; i < parent->childCount(); ++i)
    if (Transform* deeper = FindChild(parent->GetChild(i), path)) return deeper;
  return nullptr;
}

void UIExtension::ButtonOnClickEvent(engine::Button* button, std::function<void()> action) {
  if (button) button->onClick.SetListener(std::move(action));
}
// An object that exists but lacks the Button also binds nothing, and without the warning, since
// Lookup reports only missing objects.
void UIExtension::ButtonOnClickEvent(const std::string& path, std::function<void()> action) const {
  ButtonOnClickEvent(AcquireComponent<engine::Button>(path), std::move(action));
}
void UIExtension::ButtonOnClickEvent(const std::string& path, Transform* parent, std::function<void()> action) const {
  ButtonOnClickEvent(AcquireComponent<engine::Button>(path, parent), std::move(action));
}

void UIExtension::ToggleOnValueChangedEvent(engine::Toggle* toggle, std::function<void(bool)> action) {
  if (toggle) toggle->onValueChanged.SetListener(std::move(action));
}
void UIExtension::ToggleOnValueChangedEvent(const std::string& path, std::function<void(bool)> action) const {
  ToggleOnValueChangedEvent(AcquireComponent<engine::Toggle>(path), std::move(action));
}
void UIExtension::ToggleOnValueChangedEvent(const std::string& path, Transform* parent,
                                            std::function<void(bool)> action) const {
  ToggleOnValueChangedEvent(AcquireComponent<engine::Toggle>(path, parent), std::move(action));
}

void UIExtension::DropdownOnValueChangedEvent(engine::Dropdown* dropdown, std::function<void(int)> action) {
  if (dropdown) dropdown->onValueChanged.SetListener(std::move(action));
}
void UIExtension::DropdownOnValueChangedEvent(const std::string& path, std::function<void(int)> action) const {
  DropdownOnValueChangedEvent(AcquireComponent<engine::Dropdown>(path), std::move(action));
}

// A handler added twice runs twice, so this belongs in code that runs once per widget, such as
// Events, not in one that runs at each opening.
void UIExtension::AddEventTrigger(engine::EventTrigger* et, engine::PointerEventType eventTriggerType,
                                  std::function<void(engine::PointerEventData&)> action) {
  if (et) et->AddListener(eventTriggerType, std::move(action));
}
