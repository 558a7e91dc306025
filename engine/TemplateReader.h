// Reads one component's template properties into its fields. Every property must be read: what
// is left over is an error, so a misspelt name never passes silently. Object references are
// paths relative to the component's object ("" itself, ".." its parent, "Viewport/Content"),
// resolved once the whole template is built and before anything wakes.
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

struct Sprite;

class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A path below, at or above `from`; null when a step does not exist.
GameObject* ResolveObjectPath(GameObject* from, const std::string& path);

class TemplateReader {
 public:
  using Deferred = std::function<void()>;

  TemplateReader(const Json& properties, GameObject& object, std::vector<Deferred>& deferred)
      : properties_(properties), object_(object), deferred_(deferred) {}

  GameObject& object() { return object_; }
  bool Has(std::string_view key) const { return properties_.contains(key); }
  // The raw value (marked as read), or null when absent.
  const Json* Take(std::string_view key);

  void Read(std::string_view key, bool& out);
  void Read(std::string_view key, int& out);
  void Read(std::string_view key, float& out);
  void Read(std::string_view key, std::string& out);
  void Read(std::string_view key, Vec2& out);
  void Read(std::string_view key, Vec3& out);
  void Read(std::string_view key, Color& out);  // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1
  void Read(std::string_view key, std::vector<std::string>& out);
  void ReadSprite(std::string_view key, std::shared_ptr<Sprite>& out);

  template <class E>
  void ReadEnum(std::string_view key, E& out, std::initializer_list<std::pair<std::string_view, E>> names) {
    const Json* value = Take(key);
    if (!value) return;
    if (value->is_string())
      for (auto& [name, member] : names)
        if (name == value->get<std::string>()) {
          out = member;
          return;
        }
    std::string known;
    for (auto& entry : names) known += (known.empty() ? "" : ", ") + std::string(entry.first);
    Fail(key, "must be one of " + known);
  }

  // Sets `out` to the referenced object (T = GameObject) or its component of type T.
  template <class T>
  void ReadRef(std::string_view key, Ref<T>& out) {
    ReadRef<T>(key, [&out](T* found) { out = found; });
  }
  template <class T>
  void ReadRef(std::string_view key, std::function<void(T*)> apply) {
    const Json* value = Take(key);
    if (!value) return;
    if (!value->is_string()) Fail(key, "must be an object path");
    std::string path = value->get<std::string>(), name(key);
    GameObject* from = &object_;
    deferred_.push_back([from, path, name, apply] {
      GameObject* target = ResolveObjectPath(from, path);
      if (!target) throw TemplateError("property \"" + name + "\": no object at \"" + path + "\"");
      if constexpr (std::is_same_v<T, GameObject>) {
        apply(target);
      } else {
        T* component = target->GetComponent<T>();
        if (!component)
          throw TemplateError("property \"" + name + "\": \"" + path + "\" has no " + ShortTypeName(typeid(T)));
        apply(component);
      }
    });
  }

  [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;
  // Keys nobody read.
  std::vector<std::string> Unread() const;

 private:
  const Json& properties_;
  GameObject& object_;
  std::vector<Deferred>& deferred_;
  std::set<std::string, std::less<>> read_{"type"};
};

}  // namespace engine
