// Base of a game component that exists once: the first component of the type registers itself
// when it is created, and Instance makes one on an object named after the type when none has.
#pragma once
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/kit/SceneSingleton.h"

template <class T>
class ILRSingleton : public ILRBehaviour {
 public:
  // Unlike SceneSingleton it does not look for a component already in the scene: only the one its
  // creation registered counts.
  static T* Instance() {
    if (!_instance.Get()) engine::CreateGameObject(engine::ShortTypeName(typeid(T)))->AddComponent<T>();
    return _instance.Get();
  }

  // Registers the first component of the type; a later one removes its whole object. Derived
  // classes cannot extend it. The handle reads null once the object is destroyed, so a new engine
  // (tests) starts without an instance.
  void Awake() final { ClaimSingleton(_instance, static_cast<T*>(this)); }

 private:
  inline static engine::Ref<T> _instance;
};
