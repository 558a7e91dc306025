// The component base: lifecycle calls, the enabled flag, named message handlers and routines.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  template <class T>
  T* GetComponent() const;

  // The class name the registry and templates use; defaults to the C++ type name without namespaces.
  virtual std::string TypeName() const;

  // Runs every handler a component of this object registered under `method`.
  void RegisterMessage(const std::string& method, std::function<void(const std::string&)> handler);
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>>& MessageHandlers() const {
    return messages_;
  }

  // Lifecycle, in the order the engine calls them. Awake runs inside AddComponent.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  std::uint64_t CreationIndex() const { return creationIndex_; }
  bool IsStarted() const { return started_; }
  bool IsBeingDestroyed() const { return destroying_; }

 private:
  friend class GameObject;
  friend class Scene;
  // The only places the enabled-call state flips: the scene's render lists follow, then the handler runs.
  void CallOnEnable();
  void CallOnDisable();
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroying_ = false;
  std::uint64_t creationIndex_ = 0;
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> messages_;
};

// "engine::Image" → "Image".
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
