// Boxes that show their openings in turn.
#include "screens/boxes/QueuedBoxUI.h"

#include <utility>

#include "engine/Object.h"

void QueuedBoxUI::Open(const UIArgs& obj) { Take(obj); }

void QueuedBoxUI::OpenAgain(const UIArgs& obj) { Take(obj); }

void QueuedBoxUI::Take(const UIArgs& obj) {
  Active();
  if (requests.empty()) {
    requests.push_back({obj, {}, false});
    Show(requests.back());
    return;
  }
  requests.back().action = std::exchange(closeAction, nullptr);
  requests.push_back({obj, {}, false});
  Refresh();
}

void QueuedBoxUI::Show(Request& request) {
  request.shown = true;
  UIArgs args = request.args;
  OnDisplay(args);
  Refresh();
}

void QueuedBoxUI::Close() {
  engine::Ref<QueuedBoxUI> self(this);
  if (requests.empty()) {
    UIBase::Close();
    return;
  }
  Request ended = std::move(requests.front());
  requests.pop_front();
  std::function<void()> action = requests.empty() ? std::exchange(closeAction, nullptr) : std::move(ended.action);
  if (action) action();
  if (!self) return;
  if (!requests.empty()) {
    // The next opening, unless the action opened one that already shows.
    if (!requests.front().shown) Show(requests.front());
    return;
  }
  UIBase::Close();
  // Still listed further down the history, or not on top: a box with nothing to show is hidden.
  if (self && gameObject()->activeSelf()) Hide();
}

void QueuedBoxUI::OnBack() {
  // Back on top with nothing left to show: it takes itself off again.
  if (requests.empty()) UIBase::Close();
}
