// A box that shows its openings one after another. An opening while one shows waits: the shown
// opening's close action is put aside and the new one starts with an empty one, so whatever its
// opener sets or adds belongs to it. Each close runs the action of the opening it ends, once, then
// shows the next opening.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>

#include "foundation/ui/UIBase.h"

class QueuedBoxUI : public UIBase {
 public:
  void Open(const UIArgs& obj) override;
  void OpenAgain(const UIArgs& obj) override;
  void Close() override;
  void OnBack() override;
  // Put away with every panel: each opening's action runs once and none is shown later.
  void EndWaits() override { EndEveryOpening(); }

  // An opening is shown and not closed yet.
  bool IsShowing() const { return !requests.empty(); }
  // Openings waiting behind the shown one.
  size_t WaitingCount() const { return requests.empty() ? 0 : requests.size() - 1; }

 protected:
  // Ends every opening without showing the rest: each action runs once, the shown one first.
  void EndEveryOpening();

 private:
  struct Request {
    UIArgs args;
    // Empty for the newest opening, whose action is still in closeAction.
    std::function<void()> action;
    bool shown = false;
  };
  void Take(const UIArgs& obj);
  void Show(Request& request);

  std::deque<Request> requests;  // the front is the one shown
};
