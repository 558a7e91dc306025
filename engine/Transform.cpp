// Transform maths (2D: rotation about z) and hierarchy operations.
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Converts points between local and world space by walking the parent chain, and edits the sibling
// lists that own the objects. Only local position, rotation and scale are stored; world values are
// computed on each call, so nothing needs refreshing when an ancestor moves. Hierarchy changes
// move the owning pointer and then tell the scene's render lists.
Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

// Scales, rotates, then moves, and repeats this in each ancestor. Point (1, 0) with scale 2,
// rotation 90 and position (5, 0) becomes (2, 0), (0, 2) and finally (5, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  Vec3 inParent = Rotate(scaled, localRotation_) + localPosition_;
  Transform* up = parent();
  return up ? up->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the outermost ancestor inwards, with the steps reversed. An axis with
// zero scale cannot be undone and gives 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Transform* up = parent();
  Vec3 inParent = up ? up->InverseTransformPoint(world) : world;
  Vec3 unrotated = Rotate(inParent - localPosition_, -localRotation_);
  auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {divide(unrotated.x, localScale_.x), divide(unrotated.y, localScale_.y), divide(unrotated.z, localScale_.z)};
}

Vec3 Transform::position() const {
  Transform* up = parent();
  return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  Transform* up = parent();
  localPosition_ = up ? up->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
  Transform* up = parent();
  return localRotation_ + (up ? up->rotation() : 0.0f);
}

// Multiplies axis by axis without regard to rotation.
Vec3 Transform::lossyScale() const {
  Transform* up = parent();
  if (!up) return localScale_;
  Vec3 s = up->lossyScale();
  return {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
}

Transform* Transform::parent() const {
  GameObject* up = gameObject_->parent_;
  return up ? &up->transform_ : nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
  GameObject* self = gameObject_;
  GameObject* target = newParent ? newParent->gameObject_ : nullptr;
  if (target == self->parent_) return;
  // IsChildOf also holds for the transform itself, so this refuses an object as its own parent
  // too.
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("SetParent: " + self->name() + " cannot become a child of its own descendant");
    return;
  }
  if (self->destroying_ || (target && target->destroying_)) return;
  // These depend on the parent chain, so they must be taken before it changes.
  Vec3 worldPosition = position();
  float worldRotation = rotation();
  Vec3 worldScale = lossyScale();

  // SiblingList follows parent_, so the old list has to be fetched before parent_ is set. The
  // local owner keeps the object alive between the two lists.
  auto& from = self->SiblingList();
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == self; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  GameObject* oldParent = self->parent_;
  self->parent_ = target;
  self->SiblingList().push_back(std::move(owned));
  self->scene().renderLists().ParentChanged(*self, oldParent);

  if (keepWorld) {
    float parentRotation = newParent ? newParent->rotation() : 0.0f;
    Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
    auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    // World rotation 90 under a parent at 30 leaves 60 locally.
    localRotation_ = worldRotation - parentRotation;
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
    // Converts through the new parent, so it must follow the relinking.
    SetPosition(worldPosition);
  }
  self->RefreshActive(target ? target->activeInHierarchy_ : true);
}

int Transform::childCount() const { return static_cast<int>(gameObject_->children_.size()); }

Transform* Transform::GetChild(int index) const {
  auto& children = gameObject_->children_;
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return &children[static_cast<size_t>(index)]->transform_;
}

int Transform::GetSiblingIndex() const {
  auto& siblings = gameObject_->SiblingList();
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == gameObject_) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = gameObject_->SiblingList();
  int from = GetSiblingIndex();
  if (from < 0) return;
  // The index is the final place: moving A to 2 in A B C D first leaves B C D, then gives B C A D.
  int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (to == from) return;
  auto owned = std::move(siblings[static_cast<size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(owned));
  gameObject_->scene().renderLists().SiblingOrderChanged(*gameObject_);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(gameObject_->SiblingList().size()) - 1); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Segments are compared literally, so unlike ResolveObjectPath an empty one or ".." is looked up
// as a child's name. The first child that matches is followed without backtracking to a namesake.
Transform* Transform::Find(const std::string& path) const {
  const Transform* at = this;
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (auto& child : at->gameObject_->children_)
      if (child->name() == segment) {
        next = &child->transform_;
        break;
      }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(at);
}

// Searches depth first: a match deep under the first child wins over a later direct child.
Transform* Transform::FindChild(const std::string& name) const {
  for (auto& child : gameObject_->children_) {
    if (child->name() == name) return &child->transform_;
    if (Transform* deeper = child->transform_.FindChild(name)) return deeper;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* at = this; at; at = at->parent())
    if (at == ancestor) return true;
  return false;
}

}  // namespace engine
