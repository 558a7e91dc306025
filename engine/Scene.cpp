// The scene: creation, lookups, destruction and the per-frame component passes.
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

// Owns the object tree and drives its components through each frame, with destruction split in
// two. Destroy moves ownership into a dead list, marks the target dead and runs its handlers at
// once; FreeDestroyed later drops the raw pointers from the pass lists and releases the memory.
// That gap lets a component destroy itself, or others, while a pass is still walking over them.
// RunStarts must come before the update passes, which skip a component until it has been started.
// Messages from other threads wait in a locked queue until DeliverMessages looks up their targets.
Scene::~Scene() {
  while (!roots_.empty()) Destroy(roots_.back().get());
  FreeDestroyed();
}

GameObject* Scene::CreateGameObject(const std::string& name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, name);
  GameObject* raw = object.get();
  roots_.push_back(std::move(object));
  if (parent) raw->transform().SetParent(parent, false);
  return raw;
}

// Root names may repeat: for "A/B", a first root A without a B below it does not end the search,
// and the next root named A is tried. Without a slash the first root of that name is returned.
GameObject* Scene::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string rootName = path.substr(0, slash);
  for (auto& root : roots_) {
    if (root->name() != rootName) continue;
    if (slash == std::string::npos) return root.get();
    if (Transform* found = root->transform().Find(path.substr(slash + 1))) return found->gameObject();
  }
  return nullptr;
}

void Scene::RegisterComponent(Component* component) {
  // Indices only grow, and erasing from components_ keeps its order, so the list stays sorted by
  // creation index.
  component->creationIndex_ = nextCreationIndex_++;
  components_.push_back(component);
  pendingStart_.push_back(component);
}

void Scene::DestroySubtree(GameObject* object) {
  // Pre-order: the object, then its children.
  std::vector<GameObject*> subtree{object};
  // The list grows as it is walked, so it is indexed rather than iterated. With children B and C
  // under A, and D under B, it becomes A, B, C, D.
  for (size_t i = 0; i < subtree.size(); ++i)
    for (auto& child : subtree[i]->children_) subtree.push_back(child.get());
  // Handlers may add components (born dead) or destroy some, so each walk uses a snapshot.
  auto snapshot = [](GameObject* o) {
    std::vector<Component*> list;
    for (auto& c : o->components_) list.push_back(c.get());
    return list;
  };
  // The whole subtree is marked before any handler runs, so no handler finds part of it still
  // alive, and a handler's Destroy on one of these objects or components returns at once.
  for (GameObject* o : subtree) {
    o->destroying_ = true;
    o->activeInHierarchy_ = false;
    for (auto& c : o->components_) c->destroying_ = true;
    o->MarkDestroyed();
    for (auto& c : o->components_) c->MarkDestroyed();
  }
  // Every OnDisable in the subtree runs before the first OnDestroy, so an OnDestroy handler finds
  // the others already disabled.
  for (GameObject* o : subtree)
    for (Component* c : snapshot(o))
      if (c->enableCalled_) c->CallOnDisable();
  for (GameObject* o : subtree)
    for (Component* c : snapshot(o))
      if (c->awoken_) c->OnDestroy();
}

void Scene::Destroy(GameObject* object) {
  if (!object || !object->IsAlive() || object->destroying_) return;
  auto& siblings = object->SiblingList();
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == object; });
  if (it != siblings.end()) {
    // Ownership moves before the handlers run: the object has left its siblings' list by then, yet
    // the raw pointer stays valid until FreeDestroyed.
    deadObjects_.push_back(std::move(*it));
    siblings.erase(it);
  }
  hasDeadComponents_ = true;
  DestroySubtree(object);
}

void Scene::Destroy(Component* component) {
  if (!component || !component->IsAlive() || component->destroying_) return;
  GameObject* owner = component->gameObject();
  component->destroying_ = true;
  component->MarkDestroyed();
  hasDeadComponents_ = true;
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == component; });
  if (it != list.end()) {
    deadComponents_.push_back(std::move(*it));
    list.erase(it);
  }
  renderLists_.ComponentDestroyed(component);
  if (component->enableCalled_) component->CallOnDisable();
  if (component->awoken_) component->OnDestroy();
}

void Scene::Clear() {
  while (!roots_.empty()) Destroy(roots_.back().get());
  // Inside a pass the caller's own object may be among them: free at the end of the frame.
  if (passDepth_ == 0) FreeDestroyed();
}

void Scene::RunStarts() {
  // While the scope is open, Clear() leaves the memory alone, so the raw pointers in the local
  // lists stay usable even if a Start clears the scene.
  PassScope pass(*this);
  std::vector<Component*> pending;
  // Components registered by a Start land in the emptied pendingStart_ and get their own Start in
  // a later call.
  pending.swap(pendingStart_);
  std::vector<Component*> waiting;
  for (Component* c : pending) {
    if (!c->IsAlive()) continue;
    if (!c->awoken_ || !c->IsActiveAndEnabled()) {
      waiting.push_back(c);
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  // Components still inactive wait for a later frame, ahead of those added during these Starts.
  waiting.insert(waiting.end(), pendingStart_.begin(), pendingStart_.end());
  pendingStart_.swap(waiting);
}

void Scene::RunUpdates() {
  PassScope pass(*this);
  // The count is fixed up front, so components added by an Update are not visited in this pass.
  // Indexing stays valid when such an addition reallocates the list.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c->started_ && c->IsAlive() && c->IsActiveAndEnabled()) c->Update();
  }
}

void Scene::RunLateUpdates() {
  PassScope pass(*this);
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Checked afresh, so a component disabled or destroyed during the updates gets no late update.
    if (c->started_ && c->IsAlive() && c->IsActiveAndEnabled()) c->LateUpdate();
  }
}

void Scene::FreeDestroyed() {
  // Freeing may run destructors that destroy more; loop until nothing is left, dropping the
  // dead from the pass lists before each batch is freed.
  auto dead = [](Component* c) { return !c->IsAlive(); };
  while (hasDeadComponents_ || !deadObjects_.empty() || !deadComponents_.empty()) {
    // Reset before the batch is freed, so that a Destroy made by one of its destructors can set it
    // again and cause another round.
    hasDeadComponents_ = false;
    std::erase_if(components_, dead);
    std::erase_if(pendingStart_, dead);
    // The batch lives in locals that are freed at the end of this round; anything destroyed
    // meanwhile goes into the member lists for the next one.
    auto objects = std::move(deadObjects_);
    auto components = std::move(deadComponents_);
    deadObjects_.clear();
    deadComponents_.clear();
  }
}

void Scene::PostMessage(const std::string& objectPath, const std::string& method, const std::string& text) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back({objectPath, method, text});
}

void Scene::DeliverMessages() {
  PassScope pass(*this);
  std::vector<Posted> batch;
  {
    // The lock covers only the swap. A receiver may therefore post a message without deadlocking,
    // and that message is delivered by the next call.
    std::lock_guard lock(postedMutex_);
    batch.swap(posted_);
  }
  for (auto& message : batch) {
    // Looked up at delivery, so a message sees the effect of earlier ones in the batch, such as a
    // target that was destroyed.
    GameObject* target = Find(message.objectPath);
    if (!target || !target->SendMessage(message.method, message.text))
      Log::Warning("message " + message.method + " found no receiver on " + message.objectPath);
  }
}

}  // namespace engine
