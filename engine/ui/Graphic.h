// The base of everything drawn on a canvas: a colour and whether it takes part in the hit test.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  void Awake() override { transform().isRect = true; }
};

}  // namespace engine
