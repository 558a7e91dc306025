// The one scene of the run: root objects in creation order, lookups, destruction with deferred
// freeing, the per-frame component passes and the cross-thread message queue.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RenderLists.h"

namespace engine {

class Scene {
 public:
  Scene() = default;
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);

  // "Canvas" or "Canvas/DisplayArea/LockTouch": a root by name, then a path below it.
  GameObject* Find(const std::string& path) const;
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && c->IsAlive()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && c->IsAlive()) found.push_back(t);
    return found;
  }

  // Takes effect at once for everything observable (parent, lookups, updates, handles);
  // memory is freed by FreeDestroyed at the end of the frame.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Destroys every root object (scene tear-down), then frees them; inside a pass the freeing
  // waits for FreeDestroyed at the end of the frame.
  void Clear();
  // Marks a stretch of the frame during which objects may be on the call stack (the passes, and
  // the engine's whole frame up to FreeDestroyed).
  class PassScope {
   public:
    explicit PassScope(Scene& scene) : scene_(scene) { ++scene_.passDepth_; }
    ~PassScope() { --scene_.passDepth_; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

   private:
    Scene& scene_;
  };

  // Frame passes (the loop in Engine::RunFrame calls them in order).
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FreeDestroyed();
  size_t PendingFreeCount() const { return deadObjects_.size() + deadComponents_.size(); }

  // Any thread: queued and delivered by DeliverMessages on the main thread once per frame.
  void PostMessage(const std::string& objectPath, const std::string& method, const std::string& text);
  void DeliverMessages();

  // What the renderer draws, kept as components are enabled, disabled and destroyed.
  RenderLists& renderLists() { return renderLists_; }

  // Called by GameObject.
  void RegisterComponent(Component* component);
  std::vector<std::unique_ptr<GameObject>>& RootList() { return roots_; }

 private:
  void DestroySubtree(GameObject* object);

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;  // creation order; every live component
  std::vector<Component*> pendingStart_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  bool hasDeadComponents_ = false;
  int passDepth_ = 0;
  std::uint64_t nextCreationIndex_ = 1;
  RenderLists renderLists_;

  struct Posted {
    std::string objectPath, method, text;
  };
  std::mutex postedMutex_;
  std::vector<Posted> posted_;
};

}  // namespace engine
