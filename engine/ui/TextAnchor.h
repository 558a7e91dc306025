// Where content sits in its rectangle: texts and layout groups share these nine places.
#pragma once
#include <string>

#include "engine/Math.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// x: 0 left, 0.5 centre, 1 right; y: 0 bottom, 0.5 middle, 1 top.
inline Vec2 AnchorShare(TextAnchor anchor) {
  int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace engine
