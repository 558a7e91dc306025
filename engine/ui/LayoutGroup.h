// Layout groups place their active rect children: one column, one row or a grid, with padding,
// spacing and an alignment of the whole block in the group's rectangle.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Transform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void Awake() override;
  // Places the children in the group's own rectangle (its space, pivot at the origin).
  virtual void ArrangeChildren(Rect own) = 0;
  // The size the children need, padding included.
  virtual Vec2 PreferredSize() = 0;

 protected:
  std::vector<Transform*> Children() const;
  // Puts a child's rectangle with its lower-left corner at `corner` in the group's space.
  static void Place(Transform& child, Rect own, Vec2 corner, Vec2 size);
  static Vec2 ChildSize(Transform& child);
};

// A column (vertical) or a row (horizontal); children may be stretched across the other axis.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;  // set children's widths (across a column) or lengths
  bool childControlHeight = false;

  void ArrangeChildren(Rect own) override;
  Vec2 PreferredSize() override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void ArrangeChildren(Rect own) override;
  Vec2 PreferredSize() override;

 private:
  // Columns and rows for `count` cells when the group is `width` wide.
  std::pair<int, int> Grid(int count, float width) const;
};

}  // namespace engine
