// Pointer events for code that is not a widget: entries of an event type and a callback, all
// run in order when the event reaches the object.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public ScrollHandler {
 public:
  struct Entry {
    PointerEventType type;
    Event<PointerEventData&> callback;
  };

  // Appends an entry; earlier ones stay.
  void AddListener(PointerEventType type, Event<PointerEventData&>::Listener listener);
  std::vector<Entry>& entries() { return entries_; }

  void Awake() override;
  void OnPointerDown(PointerEventData& data) override { Run(PointerEventType::PointerDown, data); }
  void OnPointerUp(PointerEventData& data) override { Run(PointerEventType::PointerUp, data); }
  void OnPointerClick(PointerEventData& data) override { Run(PointerEventType::PointerClick, data); }
  void OnBeginDrag(PointerEventData& data) override { Run(PointerEventType::BeginDrag, data); }
  void OnDrag(PointerEventData& data) override { Run(PointerEventType::Drag, data); }
  void OnEndDrag(PointerEventData& data) override { Run(PointerEventType::EndDrag, data); }
  void OnScroll(PointerEventData& data) override { Run(PointerEventType::Scroll, data); }

 private:
  void Run(PointerEventType type, PointerEventData& data);
  std::vector<Entry> entries_;
};

}  // namespace engine
