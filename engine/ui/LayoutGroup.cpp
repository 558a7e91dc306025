// Layout groups.
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectLayout.h"

namespace engine {

// Measures a group's active rect children and positions them in the group's own space, where y
// grows upwards and a rectangle's origin is its lower-left corner. Children are taken in their
// order under the parent, and both kinds of group hand their results to Place, which turns a
// corner and a size into anchors, position and size delta. PreferredSize includes the padding, so
// arranging code that uses it must take the padding off again.
void LayoutGroup::Awake() { transform().isRect = true; }

std::vector<Transform*> LayoutGroup::Children() const {
  std::vector<Transform*> children;
  for (auto& child : gameObject()->children())
    if (child->activeSelf() && child->transform().isRect) children.push_back(&child->transform());
  return children;
}

Vec2 LayoutGroup::ChildSize(Transform& child) {
  // Children of a group are not stretched by anchors; their size delta is their size, unless a
  // fitter is about to size them to their content.
  Vec2 size = child.rect.sizeDelta;
  auto* fitter = child.gameObject()->GetComponent<ContentSizeFitter>();
  if (!fitter || !fitter->enabled()) return size;
  return fitter->FittedSize(size);
}

void LayoutGroup::Place(Transform& child, Rect own, Vec2 corner, Vec2 size) {
  RectData& rect = child.rect;
  rect.anchorMin = rect.anchorMax = {0, 1};
  rect.sizeDelta = size;
  // Anchored at the group's upper-left corner; the pivot sits inside the placed box.
  Vec2 upperLeft{own.x, own.y + own.height};
  // For a group at (-100, -50) sized 200 by 100, the upper left is (-100, 50). A 50 by 30 box with
  // its corner at (-100, 20) and a centred pivot has that pivot at (-75, 35), giving an anchored
  // position of (25, -15).
  Vec2 pivotAt{corner.x + rect.pivot.x * size.x, corner.y + rect.pivot.y * size.y};
  rect.anchoredPosition = pivotAt - upperLeft;
  child.layout.placed = false;
}

Vec2 LinearLayoutGroup::PreferredSize() {
  float along = 0, across = 0;
  auto children = Children();
  for (Transform* child : children) {
    Vec2 size = ChildSize(*child);
    along += vertical_ ? size.y : size.x;
    across = std::max(across, vertical_ ? size.x : size.y);
  }
  // Gaps lie only between children. The test for empty matters because the unsigned size minus one
  // would wrap round.
  if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
  Vec2 inner = vertical_ ? Vec2{across, along} : Vec2{along, across};
  return {inner.x + padding.left + padding.right, inner.y + padding.top + padding.bottom};
}

void LinearLayoutGroup::ArrangeChildren(Rect own) {
  Rect inner{own.x + padding.left, own.y + padding.bottom, own.width - padding.left - padding.right,
             own.height - padding.top - padding.bottom};
  Vec2 share = AnchorShare(childAlignment);
  Vec2 block = PreferredSize();
  block = {block.x - padding.left - padding.right, block.y - padding.top - padding.bottom};
  // Where the block of children starts along the axis (top for a column, left for a row).
  float cursor = vertical_ ? inner.y + inner.height - (inner.height - block.y) * (1 - share.y)
                           : inner.x + (inner.width - block.x) * share.x;
  for (Transform* child : Children()) {
    Vec2 size = ChildSize(*child);
    // Stretching applies only across the axis: width in a column, height in a row. Lengths along
    // the axis stay as measured, so the block size computed above still holds.
    if (childControlWidth) size.x = vertical_ ? inner.width : size.x;
    if (childControlHeight) size.y = vertical_ ? size.y : inner.height;
    Vec2 corner;
    if (vertical_) {
      // The corner is the lower one, so the height comes off before placing and the spacing after.
      // From a top of 100, heights 30 and 20 with spacing 5 give corners at 70 and 45.
      cursor -= size.y;
      corner = {inner.x + (inner.width - size.x) * share.x, cursor};
      cursor -= spacing;
    } else {
      corner = {cursor, inner.y + (inner.height - size.y) * share.y};
      cursor += size.x + spacing;
    }
    Place(*child, own, corner, size);
  }
}

std::pair<int, int> GridLayoutGroup::Grid(int count, float width) const {
  int columns = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    int rows = std::max(1, constraintCount);
    // Rounds up: 7 cells in 3 rows need 3 columns.
    columns = std::max(1, (count + rows - 1) / rows);
  } else {
    // One extra gap is added because n cells need only n - 1 gaps. A width of 320 without padding,
    // with cells of 100 and spacing 10, gives 330 / 110 = 3 columns; the small addend below keeps
    // rounding error from losing the last one.
    float room = width - padding.left - padding.right + spacing.x;
    float step = cellSize.x + spacing.x;
    columns = step > 0 ? std::max(1, static_cast<int>(std::floor(room / step + 0.001f))) : 1;
  }
  int rows = count == 0 ? 0 : (count + columns - 1) / columns;
  // The fixed row count stands even if the cells fill fewer rows: 4 cells with 3 rows make 2
  // columns and fill 2 rows, yet 3 are reported.
  if (constraint == Constraint::FixedRowCount) rows = std::max(1, constraintCount);
  return {columns, rows};
}

Vec2 GridLayoutGroup::PreferredSize() {
  int count = static_cast<int>(Children().size());
  auto [columns, rows] = Grid(count, transform().layout.size.x);
  // A wide flexible group asks only for the columns it fills: room for 5 with 3 children counts as
  // 3.
  if (constraint == Constraint::Flexible) columns = std::min(columns, std::max(count, 1));
  auto extent = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
  return {extent(columns, cellSize.x, spacing.x) + padding.left + padding.right,
          extent(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::ArrangeChildren(Rect own) {
  auto children = Children();
  auto [columns, rows] = Grid(static_cast<int>(children.size()), own.width);
  // Alignment uses the filled columns, so a single short row is centred or right-aligned by its
  // own width.
  int used = std::min(columns, static_cast<int>(children.size()));
  Vec2 block{used * cellSize.x + std::max(0, used - 1) * spacing.x,
             rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
  Vec2 share = AnchorShare(childAlignment);
  float left = own.x + padding.left + (own.width - padding.left - padding.right - block.x) * share.x;
  float top = own.y + own.height - padding.top - (own.height - padding.top - padding.bottom - block.y) * (1 - share.y);
  for (size_t i = 0; i < children.size(); ++i) {
    int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    // Cells fill row by row: with 3 columns, index 4 is column 1, row 1. The corner is the cell's
    // lower edge, hence row + 1 heights but only row gaps.
    Vec2 corner{left + column * (cellSize.x + spacing.x), top - (row + 1) * cellSize.y - row * spacing.y};
    Place(*children[i], own, corner, cellSize);
  }
}

}  // namespace engine
