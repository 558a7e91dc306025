// The base of widgets the player works: a widget that is not interactable still blocks the
// pointer but ignores it.
#pragma once
#include "engine/Component.h"

namespace engine {

class Selectable : public Component {
 public:
  bool interactable = true;

  void Awake() override;
  // Interactable, enabled and on an active object.
  bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
};

}  // namespace engine
