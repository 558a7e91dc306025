// A button: a click on it runs onClick.
#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData&) override {
    if (IsInteractable()) onClick.Invoke();
  }
};

}  // namespace engine
