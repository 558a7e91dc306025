// Event triggers.
#include "engine/ui/EventTrigger.h"

#include "engine/Transform.h"

namespace engine {

void EventTrigger::Awake() { transform().isRect = true; }

void EventTrigger::AddListener(PointerEventType type, Event<PointerEventData&>::Listener listener) {
  entries_.push_back({type, {}});
  entries_.back().callback.AddListener(std::move(listener));
}

void EventTrigger::Run(PointerEventType type, PointerEventData& data) {
  // Callbacks may add entries (or destroy the object): run over a copy.
  std::vector<Event<PointerEventData&>> due;
  for (auto& entry : entries_)
    if (entry.type == type) due.push_back(entry.callback);
  for (auto& callback : due) callback.Invoke(data);
}

}  // namespace engine
