// Position, rotation (z), scale and hierarchy of one scene object, with the rectangle part that UI
// objects lay out with.
#pragma once
#include <string>

#include "engine/Math.h"

namespace engine {

class GameObject;

// The rect part's data, in the parent rectangle's units; layout is computed by the UI toolkit.
struct RectData {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
};

// What the UI layout pass last computed for a rect object: its size, and the local position it
// placed (a later change of the local position, by a tween say, moves the anchored position).
struct RectLayout {
  Vec2 size{100, 100};
  Vec3 placedPosition{};
  bool placed = false;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : gameObject_(&owner) {}

  GameObject* gameObject() const { return gameObject_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) { localPosition_ = position; }
  float localRotation() const { return localRotation_; }  // degrees about z
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) { localScale_ = scale; }

  Vec3 position() const;  // world
  void SetPosition(Vec3 world);
  float rotation() const;  // world, degrees
  Vec3 lossyScale() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Hierarchy, forwarded to the object that owns the children.
  Transform* parent() const;
  void SetParent(Transform* parent, bool keepWorld = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Exact, case-sensitive, "a/b/c" relative to this object; names may hold spaces.
  Transform* Find(const std::string& path) const;
  // Depth-first over the descendants in child order.
  Transform* FindChild(const std::string& name) const;
  bool IsChildOf(const Transform* ancestor) const;

  RectData rect;
  RectLayout layout;
  bool isRect = false;  // a UI object laid out by the toolkit

 private:
  GameObject* gameObject_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
