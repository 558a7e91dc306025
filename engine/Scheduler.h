// Delayed calls and timed routines. Both are killed with their owner; both run at the frame's
// scheduler pass (after Update, before tweens).
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace engine {

// ---- Routines: C++20 coroutines that co_await the waits below -------------------------------

struct WaitFrame {};
struct WaitSeconds {
  float seconds = 0;
  bool unscaled = false;
};
struct WaitUntil {
  std::function<bool()> ready;
};

class Routine;

// Names one routine for its whole life, also after the Routine object was handed to a scheduler;
// never reused within a run.
using RoutineId = std::uint64_t;

namespace detail {
RoutineId NextRoutineId();
struct RoutineState {
  bool done = false;
  bool stopped = false;
  std::shared_ptr<Life> host;            // the host's life; a dead host ends the routine
  std::shared_ptr<RoutineState> parent;  // a nested routine stops with the one awaiting it
};
// Stopped itself, by an ancestor, or by its host's death.
bool IsStopped(const RoutineState& state);
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    enum class Wait { None, Frame, Seconds, Until, Child };
    Wait wait = Wait::None;
    std::int64_t frameAtWait = 0;
    double wakeAt = 0;
    bool unscaled = false;
    std::function<bool()> until;
    std::shared_ptr<detail::RoutineState> child;
    std::coroutine_handle<promise_type> pendingChild;  // started by the scheduler after the suspend
    RoutineId id = detail::NextRoutineId();

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitFrame);
    std::suspend_always await_transform(WaitSeconds wait);
    std::suspend_always await_transform(WaitUntil wait);
    std::suspend_always await_transform(Routine child);
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  // This routine's id (0 for an empty Routine); take it before starting the routine.
  RoutineId Id() const { return handle_ ? handle_.promise().id : 0; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
  bool IsValid() const { return static_cast<bool>(handle_); }

 private:
  std::coroutine_handle<promise_type> handle_;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const { return state_ && !state_->done && !detail::IsStopped(*state_); }
  void Stop() {
    if (state_) state_->stopped = true;
  }
  bool operator==(const RoutineHandle& other) const { return state_ == other.state_; }

 private:
  std::shared_ptr<detail::RoutineState> state_;
};

// ---- Delayed calls ------------------------------------------------------------------------

class CallHandle {
 public:
  struct State {
    bool cancelled = false;
    bool done = false;
    std::shared_ptr<Life> owner;  // null: no owner
  };
  CallHandle() = default;
  explicit CallHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
  void Cancel() {
    if (state_) state_->cancelled = true;
  }
  bool IsPending() const {
    return state_ && !state_->cancelled && !state_->done && (!state_->owner || state_->owner->alive);
  }

 private:
  std::shared_ptr<State> state_;
};

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs `fn` once `seconds` of scaled (or unscaled) time have passed, at a later scheduler pass.
  // With an owner it dies with the owner.
  CallHandle After(float seconds, std::function<void()> fn, GameObject* owner = nullptr, bool unscaled = false);

  // Runs the routine at once up to its first wait; it then resumes at scheduler passes until it
  // ends, is stopped, or its host component is destroyed. A dead host gets a finished handle and
  // the body never runs; a null host is refused.
  RoutineHandle StartRoutine(Routine routine, Component* host);
  void StopRoutines(const Component* host);

  // The frame's scheduler pass.
  void Run();
  // Kills everything without running it. During a pass (from a routine or a call) routines are
  // only stopped; their frames are destroyed once the pass has returned.
  void Clear();
  size_t PendingCalls() const { return calls_.size(); }
  // A pass, a call or a routine body is on the stack.
  bool IsBusy() const { return running_ || resuming_ > 0; }
  size_t RunningRoutines() const { return routines_.size(); }

 private:
  struct Call {
    double due;
    bool unscaled;
    std::uint64_t order;
    std::function<void()> fn;
    bool hasOwner;
    Ref<GameObject> owner;
    std::shared_ptr<CallHandle::State> state;
  };
  struct Running {
    std::coroutine_handle<Routine::promise_type> handle;
    Ref<Component> host;
    const Component* hostKey;
    std::shared_ptr<detail::RoutineState> state;
  };
  bool IsReady(Routine::promise_type& promise) const;
  // Resumes one routine; starts a child it asked for. False when it has ended.
  void Resume(Running& running);
  void Finish(Running& running);
  // Ends routines that were stopped or whose host died, and calls whose owner died.
  void DropDead();

  const Time& time_;
  std::uint64_t nextOrder_ = 0;
  std::vector<Call> calls_;
  std::vector<Running> routines_;
  std::vector<Running> started_;  // added during a pass, first checked at the next
  bool running_ = false;
  int resuming_ = 0;           // routine bodies on the stack
  bool clearPending_ = false;  // Clear was called while a routine body or a call was running
  std::uint64_t clears_ = 0;   // bumped by every Clear, so a pass stops running cleared calls
};

}  // namespace engine
