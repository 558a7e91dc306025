// What every panel, view and list row shares: child lookup by relative path, a depth-first
// search, and event binding that replaces earlier listeners (one handler per widget event).
#pragma once
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Toggle.h"
#include "foundation/kit/ILRBehaviour.h"

class UIExtension : public ILRBehaviour {
 public:
  virtual void Init() {}

  // Relative to this object ("MainView/Info"); null with a warning when missing.
  engine::GameObject* AcquireGameObject(const std::string& path) const;
  engine::Transform* AcquireTransform(const std::string& path) const;
  template <class T>
  T* AcquireComponent(const std::string& path) const {
    return AcquireComponent<T>(path, &transform());
  }
  template <class T>
  T* AcquireComponent(const std::string& path, engine::Transform* parent) const {
    engine::Transform* found = Lookup(path, parent);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
  }

  // The relative lookup under `parent`, else the same under each child in order, depth first.
  static engine::Transform* FindChild(engine::Transform* parent, const std::string& path);
  template <class T>
  static T* FindChild(engine::Transform* parent, const std::string& path) {
    engine::Transform* found = FindChild(parent, path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
  }

  static void ButtonOnClickEvent(engine::Button* button, std::function<void()> action);
  void ButtonOnClickEvent(const std::string& path, std::function<void()> action) const;
  void ButtonOnClickEvent(const std::string& path, engine::Transform* parent, std::function<void()> action) const;
  static void ToggleOnValueChangedEvent(engine::Toggle* toggle, std::function<void(bool)> action);
  void ToggleOnValueChangedEvent(const std::string& path, std::function<void(bool)> action) const;
  void ToggleOnValueChangedEvent(const std::string& path, engine::Transform* parent,
                                 std::function<void(bool)> action) const;
  static void DropdownOnValueChangedEvent(engine::Dropdown* dropdown, std::function<void(int)> action);
  void DropdownOnValueChangedEvent(const std::string& path, std::function<void(int)> action) const;
  // Appends; nothing earlier is removed.
  static void AddEventTrigger(engine::EventTrigger* et, engine::PointerEventType eventTriggerType,
                              std::function<void(engine::PointerEventData&)> action);

 private:
  static engine::Transform* Lookup(const std::string& path, engine::Transform* parent);
};
