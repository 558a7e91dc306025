// Keeps instances of one template for reuse, so marks that come and go each turn are not rebuilt.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

// Makes one instance of the pooled template under a parent (null: at the scene root).
using PoolTemplate = std::function<engine::GameObject*(engine::Transform* parent)>;
// The object template at `path` ("Prefab/Mark"), instantiated by the engine's template loader.
PoolTemplate TemplateAt(const std::string& path);

class GameObjectPool {
 public:
  GameObjectPool(PoolTemplate prefab, unsigned initialCapacity,
                 std::function<void(engine::GameObject*)> initAction = nullptr);

  const PoolTemplate& prefab() const { return _prefab; }
  // Only live instances count: one the scene destroyed is neither handed out nor back.
  int numActive() const { return LiveCount(all) - LiveCount(available); }
  int numAvailable() const { return LiveCount(available); }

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
  static int LiveCount(const std::vector<engine::Ref<engine::GameObject>>& list);
  PoolTemplate _prefab;
  std::vector<engine::Ref<engine::GameObject>> available;  // a stack: the last given back is first out
  std::vector<engine::Ref<engine::GameObject>> all;
  std::function<void(engine::GameObject*)> initAction;
};
