// Sizes its object to what its content asks for (a layout group's children, a text, an image's
// sprite), per axis.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Awake() override;
  // Called by the layout pass before the object's rectangle is computed.
  void Fit(Vec2 parentSize);
  // The size the fitter gives its object, keeping `size` on the axes it leaves alone.
  Vec2 FittedSize(Vec2 size);
};

}  // namespace engine
