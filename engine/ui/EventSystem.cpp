// The UI event system.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The nearest object, from `from` upwards, with an enabled component that handles H.
template <class H>
GameObject* HandlerObject(GameObject* from) {
  // The search begins at the object itself, and a null start gives null. An object whose handlers
  // are all disabled is passed over, so a parent can still take the event.
  for (GameObject* at = from; at; at = at->parent())
    for (auto& c : at->components())
      if (c->IsAlive() && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return at;
  return nullptr;
}

// Calls `call` on every handler of H on the object; handlers destroyed meanwhile are skipped.
template <class H, class Call>
void Send(GameObject* target, Call call) {
  if (!target || !target->IsAlive()) return;
  // References are gathered before the first call because a handler may add or remove components
  // while it runs. Whether a handler is enabled is asked only at its turn, so one switched off by
  // an earlier handler gets no call.
  std::vector<Ref<Component>> handlers;
  for (auto& c : target->components())
    if (dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
  for (auto& ref : handlers)
    if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<H*>(c));
}

}  // namespace

void EventSystem::AddCanvas(Canvas* canvas) { canvases_.emplace_back(canvas); }

std::vector<Canvas*> EventSystem::LiveCanvases() {
  canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(), [](auto& ref) { return !ref; }), canvases_.end());
  std::vector<Canvas*> live;
  for (auto& ref : canvases_)
    if (ref->IsActiveAndEnabled() && !ref->transform().parent()) live.push_back(ref.Get());
  // Highest sorting order first; among equals the canvas made later lies above.
  std::reverse(live.begin(), live.end());
  // The sort must be stable to keep the reversed order among equals. Canvases added as A (order
  // 0), B (5), C (0) come out as B, C, A.
  std::stable_sort(live.begin(), live.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
  return live;
}

GameObject* EventSystem::RaycastScreen(Vec2 screen) {
  for (Canvas* canvas : LiveCanvases()) {
    // Each canvas is laid out before its hit test, so the test sees current rectangles.
    canvas->Layout();
    if (GameObject* hit = canvas->Raycast(canvas->ScreenToCanvas(screen))) return hit;
  }
  return nullptr;
}

EventSystem::Sample EventSystem::Read(const InputState& input) const {
  Sample sample;
  if (input.isMobile) {
    // Without touches the sample stays not present, which Process treats as a release if the
    // pointer was down.
    if (input.touches.empty()) return sample;
    const Touch& touch = input.touches.front();
    sample.present = true;
    sample.position = touch.position;
    sample.pressed = touch.phase == TouchPhase::Began;
    sample.released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // A touch that has just begun counts as both pressed and held; one that ended or was cancelled
    // is released and not held.
    sample.held = !sample.released;
    return sample;
  }
  sample.present = true;
  sample.position = input.mousePosition;
  sample.pressed = input.GetMouseButtonDown(0);
  sample.held = input.GetMouseButton(0);
  sample.released = input.GetMouseButtonUp(0);
  return sample;
}

bool EventSystem::IsPointerOverUI() {
  Sample sample = Read(Engine::Get().input());
  return sample.present && RaycastScreen(sample.position) != nullptr;
}

bool EventSystem::IsPointerOverUI(int fingerId) {
  for (const Touch& touch : Engine::Get().input().touches)
    if (touch.fingerId == fingerId) return RaycastScreen(touch.position) != nullptr;
  return false;
}

void EventSystem::SetSelected(GameObject* object) {
  if (selected_.Get() == object) return;
  Ref<GameObject> old = selected_;
  // The new selection is stored before the callbacks run, so a handler that asks for it during
  // OnDeselect already gets the new object.
  selected_ = object;
  Send<SelectHandler>(old.Get(), [](SelectHandler& h) { h.OnDeselect(); });
  Send<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

PointerEventData EventSystem::Data(Vec2 position) const {
  PointerEventData data;
  data.position = position;
  // Measured from the last stored position, so callers that need the movement must call this
  // before they update it.
  data.delta = position - pointer_.lastPosition;
  data.pressPosition = pointer_.pressPosition;
  data.scroll = input_ ? input_->wheel : 0;
  data.dragging = pointer_.dragging;
  data.pressed = pointer_.press;
  return data;
}

void EventSystem::Press(Vec2 position) {
  pointer_ = {};
  pointer_.down = true;
  pointer_.pressPosition = pointer_.lastPosition = position;
  GameObject* hit = RaycastScreen(position);
  GameObject* down = HandlerObject<PointerDownHandler>(hit);
  // Without a pointer-down handler the click handler's object stands in as the pressed one. It
  // gets no OnPointerDown, but a drag of another object can still take the press, and with it the
  // click, away.
  pointer_.press = down ? down : HandlerObject<PointerClickHandler>(hit);
  pointer_.click = HandlerObject<PointerClickHandler>(hit);
  pointer_.drag = HandlerObject<DragHandler>(hit);
  // Changing the selection runs handlers that may destroy the hit object, so it is held by
  // reference from here on.
  Ref<GameObject> hitRef(hit);
  // A press where nothing handles selection passes null and so clears the selection, which is how
  // a press elsewhere ends a text edit.
  SetSelected(HandlerObject<SelectHandler>(hitRef.Get()));
  PointerEventData data = Data(position);
  data.pressed = hitRef;
  Send<PointerDownHandler>(down ? pointer_.press.Get() : nullptr,
                           [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(Vec2 position) {
  PointerEventData data = Data(position);
  pointer_.lastPosition = position;
  // The distance is taken from the press point, not from the last frame, so slow movement adds up.
  // With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10 away.
  if (!pointer_.dragging && pointer_.drag && (position - pointer_.pressPosition).Length() >= dragThreshold) {
    pointer_.dragging = true;
    data.dragging = true;
    // A drag of something else takes the press away: no release, no click for it.
    if (pointer_.press && pointer_.press.Get() != pointer_.drag.Get()) {
      Send<PointerUpHandler>(pointer_.press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
      pointer_.press.Reset();
      pointer_.click.Reset();
    }
    Send<BeginDragHandler>(pointer_.drag.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  // The frame that begins a drag also sends OnDrag if the pointer moved in it, so the movement
  // that crossed the threshold is reported.
  if (pointer_.dragging && (data.delta.x != 0 || data.delta.y != 0))
    Send<DragHandler>(pointer_.drag.Get(), [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(Vec2 position) {
  // The last movement is handled first and may itself begin a drag. It also stores the position,
  // so the data built next carries a zero delta.
  Move(position);
  PointerEventData data = Data(position);
  // The state is copied and cleared before any handler runs, while the event data, built earlier,
  // still holds the press position and the dragging flag.
  Pointer ended = pointer_;
  pointer_ = {};
  pointer_.lastPosition = position;
  Send<PointerUpHandler>(ended.press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  // The hit test comes after the OnPointerUp handlers, so a target they hid or covered gets no
  // click.
  GameObject* under = HandlerObject<PointerClickHandler>(RaycastScreen(position));
  if (ended.click && under == ended.click.Get())
    Send<PointerClickHandler>(ended.click.Get(), [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  if (ended.dragging) Send<EndDragHandler>(ended.drag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
}

void EventSystem::Process(const InputState& input) {
  input_ = &input;
  Sample sample = Read(input);
  if (!sample.present) {
    // A pointer that vanishes while down is released where it was last seen, so pressed objects
    // and drags still get their end events.
    if (pointer_.down) Release(pointer_.lastPosition);
  } else {
    // Press and release are tested separately, so a click that begins and ends within one frame
    // runs through both.
    if (sample.pressed) Press(sample.position);
    if (pointer_.down && (sample.held || sample.released)) {
      if (sample.released)
        Release(sample.position);
      else
        Move(sample.position);
    }
    if (input.wheel != 0) {
      PointerEventData data = Data(sample.position);
      Send<ScrollHandler>(HandlerObject<ScrollHandler>(RaycastScreen(sample.position)),
                          [&](ScrollHandler& h) { h.OnScroll(data); });
    }
  }
  // The selection is read after the pointer was handled, so text typed in the same frame as a
  // press goes to the newly selected object. Parents are not searched for a handler.
  if (GameObject* focus = selected_.Get(); focus && (!input.textInput.empty() || !input.keysDown.empty()))
    Send<TextInputHandler>(focus, [&](TextInputHandler& h) { h.OnTextInput(input.textInput, input.keysDown); });
  // The pointer refers to the caller's input and is valid only during this call; outside it, Data
  // reports a scroll of 0.
  input_ = nullptr;
}

bool IsPointerOverUI() { return Engine::Get().events().IsPointerOverUI(); }

}  // namespace engine
