// The base of scene objects and components, and the weak handle that reads null once they are
// destroyed. Memory outlives Destroy until the end of the frame; handles never dangle.
#pragma once
#include <memory>

namespace engine {

struct Life {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<Life>()) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<Life>& LifeToken() const { return life_; }

 protected:
  void MarkDestroyed() { life_->alive = false; }

 private:
  std::shared_ptr<Life> life_;
};

// A weak handle to a scene object or component: null once Destroy has run on it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), life_(object ? object->LifeToken() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& other) : object_(other.Raw()), life_(other.Token()) {}

  T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() {
    object_ = nullptr;
    life_.reset();
  }

  // For conversions between handle types only.
  T* Raw() const { return object_; }
  const std::shared_ptr<Life>& Token() const { return life_; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<Life> life_;
};

}  // namespace engine
