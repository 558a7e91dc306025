// Base of the long-lived scene services (ResManager, GameScene, CoroutineTools): one component
// of the type, found in the scene or made on first use on an object named after the type.
#pragma once
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

// Makes `self` the instance in `slot` when there is none; otherwise destroys self's whole object
// (say, a second copy from a template) and says so. True when self became the instance.
template <class T>
bool ClaimSingleton(engine::Ref<T>& slot, T* self) {
  if (slot.Get()) {
    engine::Log::Warning("a second " + engine::ShortTypeName(typeid(T)) + " was created; its object \"" +
                         self->gameObject()->name() + "\" is destroyed");
    engine::Destroy(self->gameObject());
    return false;
  }
  slot = self;
  return true;
}

template <class T>
class SceneSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* existing = _instance.Get()) return existing;
    if (T* found = engine::CurrentScene().FindObjectOfType<T>()) {
      _instance = found;
      return found;
    }
    engine::GameObject* object = engine::CreateGameObject(engine::ShortTypeName(typeid(T)));
    _instance = object->AddComponent<T>();
    return _instance.Get();
  }
  // Null until the first instance has registered. The handle reads null once its object is
  // destroyed, so a new engine (tests) starts without an instance.
  static T* Current() { return _instance.Get(); }

  // Registers the first component of the type; a later one (say, from a template) removes its
  // whole object.
  void Awake() final {
    if (ClaimSingleton(_instance, static_cast<T*>(this))) OnSingletonAwake();
  }

 protected:
  // The service's own set-up, run once when it becomes the instance.
  virtual void OnSingletonAwake() {}

 private:
  inline static engine::Ref<T> _instance;
};
