// A widget event: listeners called in the order they were added. Invoking works on a copy, so a
// listener may bind others or destroy its own panel while it runs.
#pragma once
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // The screens bind one handler per widget event: every earlier listener goes.
  void SetListener(Listener listener) {
    listeners_.clear();
    listeners_.push_back(std::move(listener));
  }
  size_t ListenerCount() const { return listeners_.size(); }
  void Invoke(Args... args) const {
    std::vector<Listener> calling = listeners_;
    for (auto& listener : calling)
      if (listener) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
