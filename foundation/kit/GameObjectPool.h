// Keeps instances of one template for reuse, so marks that come and go each turn are not rebuilt.
#pragma once
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

// Makes one instance of the pooled template under a parent (null: at the scene root).
using PoolTemplate = std::function<engine::GameObject*(engine::Transform* parent)>;

class GameObjectPool {
 public:
  GameObjectPool(PoolTemplate prefab, unsigned initialCapacity,
                 std::function<void(engine::GameObject*)> initAction = nullptr);

  const PoolTemplate& prefab() const { return _prefab; }
  int numActive() const { return static_cast<int>(all.size()) - static_cast<int>(available.size()); }
  int numAvailable() const { return static_cast<int>(available.size()); }

  engine::GameObject* Init(engine::Vec3 position, float rotation);
  // A reused instance keeps its parent and stays inactive: the caller activates it.
  engine::GameObject* Spawn(engine::Vec3 position, float rotation, engine::Transform* parent);
  bool Destroy(engine::GameObject* target);
  bool DestroyByContains(engine::GameObject* target);
  void DestroyAll();
  void Clear();
  void ForEach(const std::function<void(engine::GameObject*)>& action, bool activeOnly);
  std::vector<engine::GameObject*> GetAllObj() const;

 private:
  static void Place(engine::GameObject* object, engine::Vec3 position, float rotation);
  PoolTemplate _prefab;
  std::vector<engine::Ref<engine::GameObject>> available;  // a stack: the last given back is first out
  std::vector<engine::Ref<engine::GameObject>> all;
  std::function<void(engine::GameObject*)> initAction;
};
