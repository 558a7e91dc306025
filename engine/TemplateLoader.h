// Object templates: JSON files of nodes ("name", "active", "layer", "transform", "rect",
// "components" with an explicit "type" each, "children") or {"include": path, ...overrides}.
// Instantiating builds the objects and components in document order, resolves object references,
// then runs Awake in that same order, and returns the root, placed under the parent with local
// position 0, no rotation and scale 1.
//
// Overrides on an include: "name", "active" and "layer" replace; "rect" and "transform" replace
// key by key (an overridden position or size wins over the included file's offsets); each entry
// of "components" merges into the included root's first component of the same type (or is
// added); "children" are appended after the included ones.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Json.h"
#include "engine/Sprite.h"

namespace engine {

class GameObject;
class Transform;

class TemplateLoader {
 public:
  struct Result {
    GameObject* root = nullptr;
    std::string error;  // names the file and the node
  };

  // Nothing is left in the scene when it fails.
  Result TryInstantiate(const std::string& path, Transform* parent = nullptr);
  // The same, logging the error and returning null on failure.
  GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
  // A document already in memory; `label` names it in errors.
  Result InstantiateDocument(const Json& document, const std::string& label, Transform* parent = nullptr);

  // Forgets parsed files and read pictures (after the assets changed).
  void ClearCache() {
    cache_.clear();
    sprites_.clear();
  }
  // A fresh copy of the picture a template names, read once per path while cached; null (and
  // logged each time) when it cannot be read. Copies, so a change to one image's sprite stays its own.
  std::shared_ptr<Sprite> TemplateSprite(const std::string& path);

 private:
  friend class TemplateBuilder;
  // The parsed file, cached by its asset key; throws TemplateError when missing or malformed.
  const Json& Load(const std::string& path);

  std::map<std::string, Json> cache_;
  std::map<std::string, Sprite> sprites_;  // by the path as written
};

// Over the current engine.
GameObject* InstantiateTemplate(const std::string& path, Transform* parent = nullptr);

}  // namespace engine
