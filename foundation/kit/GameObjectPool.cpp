// The object pool.
#include "foundation/kit/GameObjectPool.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"

using engine::GameObject;
using engine::Ref;

PoolTemplate TemplateAt(const std::string& path) {
  // The path is captured by copy, so the returned function stays valid after the caller's string
  // is gone.
  return [path](engine::Transform* parent) { return engine::Engine::Get().templates().Instantiate(path, parent); };
}

GameObjectPool::GameObjectPool(PoolTemplate prefab, unsigned initialCapacity,
                               std::function<void(GameObject*)> initAction)
    : _prefab(std::move(prefab)), initAction(std::move(initAction)) {
  // Only list space is reserved; no instance is made until Init or Spawn asks for one.
  if (initialCapacity > 0) {
    available.reserve(initialCapacity);
    all.reserve(initialCapacity);
  }
}

int GameObjectPool::LiveCount(const std::vector<Ref<GameObject>>& list) {
  // A reference tests false once its object is destroyed, so stale entries are left out of the
  // count.
  return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Ref<GameObject>& r) { return bool(r); }));
}

void GameObjectPool::Place(GameObject* object, engine::Vec3 position, float rotation) {
  object->transform().SetPosition(position);
  object->transform().SetLocalRotation(rotation);
}

// Makes one instance ahead of need and stores it inactive. The returned object is still in the
// pool, and a later Spawn can hand it out.
GameObject* GameObjectPool::Init(engine::Vec3 position, float rotation) {
  GameObject* object = _prefab ? _prefab(nullptr) : nullptr;
  if (!object) return nullptr;
  Place(object, position, rotation);
  if (initAction) initAction(object);
  // Placed a second time because initAction may have moved the object; the first placement lets
  // the action see the requested position.
  Place(object, position, rotation);
  available.emplace_back(object);
  all.emplace_back(object);
  object->SetActive(false);
  return object;
}

GameObject* GameObjectPool::Spawn(engine::Vec3 position, float rotation, engine::Transform* parent) {
  // Instances destroyed by someone else are forgotten rather than handed out.
  while (!available.empty()) {
    Ref<GameObject> top = available.back();
    available.pop_back();
    if (!top) continue;
    // A reused instance is only moved. initAction is not run again, and `parent` is ignored.
    Place(top.Get(), position, rotation);
    return top.Get();
  }
  GameObject* object = _prefab ? _prefab(parent) : nullptr;
  if (!object) {
    engine::Log::Error("GameObjectPool: the template made no instance");
    return nullptr;
  }
  Place(object, position, rotation);
  // Runs after placement with no second Place, so a move made by the action stays, unlike in Init.
  if (initAction) initAction(object);
  all.emplace_back(object);
  return object;
}

bool GameObjectPool::Destroy(GameObject* target) {
  // Giving back an instance that is already back would hand it out twice later.
  return DestroyByContains(target);
}

bool GameObjectPool::DestroyByContains(GameObject* target) {
  if (!target) return false;
  if (std::any_of(available.begin(), available.end(), [&](const Ref<GameObject>& r) { return r == target; }))
    return false;
  // Pushed on top of the stack, so this instance is the next one Spawn tries.
  available.emplace_back(target);
  if (target->activeSelf()) target->SetActive(false);
  return true;
}

void GameObjectPool::DestroyAll() {
  // Works on a copy, so the loop stays valid if deactivating an object runs code that adds to
  // `all`. Instances already back are refused by the duplicate test.
  for (auto& ref : std::vector<Ref<GameObject>>(all))
    if (GameObject* object = ref.Get()) DestroyByContains(object);
}

void GameObjectPool::Clear() {
  // Handed-out instances are switched off before the lists are dropped. The objects themselves are
  // not destroyed; the pool just stops tracking them.
  DestroyAll();
  available.clear();
  all.clear();
}

void GameObjectPool::ForEach(const std::function<void(GameObject*)>& action, bool activeOnly) {
  // The copy lets `action` spawn from this pool; instances added meanwhile are not visited. One
  // destroyed by an earlier call resolves to null and is skipped.
  for (auto& ref : std::vector<Ref<GameObject>>(all)) {
    GameObject* object = ref.Get();
    if (!object) continue;
    if (!activeOnly || object->activeSelf()) action(object);
  }
}

// Includes the instances waiting in the pool. The pointers are raw, so they must not be kept past
// the objects' destruction.
std::vector<GameObject*> GameObjectPool::GetAllObj() const {
  std::vector<GameObject*> objects;
  for (auto& ref : all)
    if (GameObject* object = ref.Get()) objects.push_back(object);
  return objects;
}
