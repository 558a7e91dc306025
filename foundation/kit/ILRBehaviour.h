// The base of the game's own scene components, and the service that attaches them to objects.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "foundation/kit/Singleton.h"

class ILRBehaviour : public engine::Component {};

class ILRBehaviourManager : public Singleton<ILRBehaviourManager> {
 public:
  template <class T>
  T* AddComponent(engine::GameObject* gameObject) {
    return gameObject ? gameObject->AddComponent<T>() : nullptr;
  }
  // A class registered by name (panels and rows); null when the name is unknown.
  engine::Component* AddComponent(engine::GameObject* gameObject, const std::string& typeName) {
    return gameObject ? gameObject->AddComponentByName(typeName) : nullptr;
  }
};
