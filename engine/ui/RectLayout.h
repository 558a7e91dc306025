// Rect layout in canvas units: each rect object's size and place follow from its parent's
// rectangle, its anchors, pivot, anchored position and size delta. The pass runs top-down from a
// canvas; layout groups place their children and size fitters size their object on the way.
#pragma once
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

// Offsets of the lower-left and upper-right corners from the anchors.
Vec2 OffsetMin(const RectData& rect);
Vec2 OffsetMax(const RectData& rect);
void SetOffsetMin(RectData& rect, Vec2 offset);
void SetOffsetMax(RectData& rect, Vec2 offset);
// Anchors at the parent's corners and both offsets 0: the object fills its parent.
void StretchToParent(RectData& rect);

// The object's size for a parent of `parentSize`.
Vec2 RectSize(const RectData& rect, Vec2 parentSize);
// The object's rectangle in its own space (the pivot is the origin), from the last layout pass.
Rect LocalRect(const Transform& transform);
// True when the world point (canvas units) lies in the object's rectangle.
bool RectContains(const Transform& transform, Vec2 world);

// Lays out `transform`, placed in its parent's rectangle `parentRect` (parent space), and all
// below it.
void LayoutRect(Transform& transform, Rect parentRect);
// Lays out the canvas that holds `transform` (or, outside a canvas, the rect subtree from its
// topmost rect ancestor), so sizes and places read current.
void RefreshLayout(Transform& transform);

// The size the object's content asks for: a layout group's children, a text, an image's sprite;
// otherwise its current size.
Vec2 PreferredSize(Transform& transform);

}  // namespace engine
