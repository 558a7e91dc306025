// Clips what lies below it to its rectangle, in drawing and in the hit test.
#pragma once
#include "engine/Component.h"

namespace engine {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;  // whether the mask's own image is drawn

  void Awake() override;
};

}  // namespace engine
