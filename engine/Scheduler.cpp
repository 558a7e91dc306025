// Delayed calls and routines.
#include "engine/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"

namespace engine {

namespace {
// The time a routine is waiting under; set by the scheduler before resuming or starting one.
const Time* currentTime = nullptr;
}  // namespace

RoutineId detail::NextRoutineId() {
  // One counter serves all schedulers, and the first id handed out is 1.
  static RoutineId next = 0;
  return ++next;
}

// Rethrows to learn the exception's type, then swallows it. The exception does not leave resume(),
// so the routine counts as ended and the other routines carry on.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Error(std::string("routine ended by an exception: ") + error.what());
  } catch (...) {
    Log::Error("routine ended by an exception");
  }
}

std::suspend_always Routine::promise_type::await_transform(WaitFrame) {
  wait = Wait::Frame;
  // A wait begun in frame 10 ends in frame 11 at the earliest, even if the scheduler runs again
  // within frame 10.
  frameAtWait = currentTime ? currentTime->frameCount : 0;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  wait = Wait::Seconds;
  unscaled = w.unscaled;
  frameAtWait = currentTime ? currentTime->frameCount : 0;
  double now = currentTime ? (unscaled ? currentTime->unscaledTime : currentTime->time) : 0;
  // The deadline is fixed on the chosen clock: waiting 0.5 seconds at time 2.0 gives 2.5. The
  // recorded frame makes even a wait of zero seconds last until a later frame.
  wakeAt = now + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = Wait::Until;
  // No frame is recorded here, so the condition may let the routine go on within the same frame.
  until = std::move(w.ready);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine childRoutine) {
  wait = Wait::Child;
  // Takes over the child's frame without running it; Resume() starts it once the parent has
  // suspended.
  pendingChild = childRoutine.Release();
  return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    // Emptying the source leaves each frame with one owner, so it is destroyed once.
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Stopping reaches downwards only: a routine counts as stopped when it or any ancestor is stopped
// or has lost its host, while a stopped child leaves its parent running.
bool detail::IsStopped(const RoutineState& state) {
  for (const RoutineState* at = &state; at; at = at->parent.get()) {
    if (at->stopped) return true;
    if (at->host && !at->host->alive) return true;
  }
  return false;
}

Scheduler::~Scheduler() {
  // Resets the busy state so that Clear() destroys the frames now instead of putting it off to a
  // pass that will not come.
  running_ = false;
  resuming_ = 0;
  Clear();
}

CallHandle Scheduler::After(float seconds, std::function<void()> fn, GameObject* owner, bool unscaled) {
  auto state = std::make_shared<CallHandle::State>();
  if (owner) state->owner = owner->LifeToken();
  double now = unscaled ? time_.unscaledTime : time_.time;
  // Whether an owner was given is stored separately, so that an empty owner reference later means
  // the owner died, not that there was none.
  calls_.push_back(
      {now + seconds, unscaled, nextOrder_++, std::move(fn), owner != nullptr, Ref<GameObject>(owner), state});
  return CallHandle(state);
}

RoutineHandle Scheduler::StartRoutine(Routine routine, Component* host) {
  auto state = std::make_shared<detail::RoutineState>();
  if (!host) Log::Error("a routine needs a host component; it was not started");
  if (!host || !host->IsAlive() || !routine.IsValid()) {
    state->done = true;  // the Routine's destructor frees the body unrun
    return RoutineHandle(state);
  }
  state->host = host->LifeToken();
  Running running{routine.Release(), Ref<Component>(host), host, state};
  // The body runs here up to its first wait, before the caller gets the handle. If it ended,
  // Finish() has emptied running.handle and there is nothing to queue.
  Resume(running);
  if (running.handle) started_.push_back(std::move(running));
  // A Clear() made by the body was put off while it ran. The routine is queued first so that this
  // call destroys its frame as well.
  if (clearPending_ && resuming_ == 0 && !running_) Clear();
  return RoutineHandle(state);
}

void Scheduler::Resume(Running& running) {
  // Resumes nest when a body starts another routine or awaits a child, so the outer clock is put
  // back afterwards.
  const Time* previous = currentTime;
  currentTime = &time_;
  auto& promise = running.handle.promise();
  promise.wait = Routine::promise_type::Wait::None;
  ++resuming_;
  running.handle.resume();
  --resuming_;
  currentTime = previous;
  if (running.handle.done()) {
    Finish(running);
    return;
  }
  if (promise.pendingChild) {
    // The child runs under the same host; the parent waits for it to end.
    auto child = std::exchange(promise.pendingChild, {});
    auto childState = std::make_shared<detail::RoutineState>();
    childState->host = running.state->host;
    childState->parent = running.state;
    promise.child = childState;
    Running childRun{child, running.host, running.hostKey, childState};
    // The child's first stretch runs right away. If it ends there, childState is already done and
    // the parent goes on when Run() next checks it.
    Resume(childRun);
    if (childRun.handle) started_.push_back(std::move(childRun));
  }
}

void Scheduler::Finish(Running& running) {
  // The child's state is reached through the promise, which lives in the frame, so it must be
  // flagged before destroy(). The emptied handle then marks the entry for removal.
  running.state->done = true;
  // A child still running is awaited by nobody now.
  if (auto& child = running.handle.promise().child; child && !child->done) child->stopped = true;
  running.handle.destroy();
  running.handle = {};
}

bool Scheduler::IsReady(Routine::promise_type& promise) const {
  using Wait = Routine::promise_type::Wait;
  switch (promise.wait) {
    case Wait::None: return true;
    case Wait::Frame: return time_.frameCount > promise.frameAtWait;
    case Wait::Seconds:
      return time_.frameCount > promise.frameAtWait &&
             (promise.unscaled ? time_.unscaledTime : time_.time) >= promise.wakeAt;
    case Wait::Until: return !promise.until || promise.until();
    // A stopped child releases its parent just as a finished one does; otherwise the parent would
    // wait forever.
    case Wait::Child: return !promise.child || promise.child->done || detail::IsStopped(*promise.child);
  }
  return true;
}

// Only sets flags, since the caller may be one of these routines and its frame cannot be destroyed
// while it executes. The host pointer is compared, not dereferenced.
void Scheduler::StopRoutines(const Component* host) {
  for (auto* list : {&routines_, &started_})
    for (auto& r : *list)
      if (r.state && r.hostKey == host) r.state->stopped = true;
}

void Scheduler::DropDead() {
  for (auto* list : {&routines_, &started_})
    for (auto& r : *list)
      if (r.handle && (detail::IsStopped(*r.state) || !r.host)) Finish(r);
  std::erase_if(calls_, [](const Call& call) { return call.state->cancelled || (call.hasOwner && !call.owner); });
}

// Does one pass: dead entries are dropped, due calls run, then ready routines are resumed. Calls
// and routines added during the pass go to calls_ and started_, so they are first considered in
// the next pass. A nested Run() returns at once.
void Scheduler::Run() {
  if (IsBusy()) return;
  running_ = true;
  // Frames of stopped routines and dead hosts go first, before anything else runs.
  DropDead();
  // Calls already moved to the local ready list are out of Clear()'s reach, so a changed count
  // tells the loop below to cancel the rest.
  const std::uint64_t clears = clears_;
  // Delayed calls that are due, in due-time order (ties in the order they were made).
  std::vector<size_t> due;
  for (size_t i = 0; i < calls_.size(); ++i) {
    const Call& call = calls_[i];
    double now = call.unscaled ? time_.unscaledTime : time_.time;
    if (call.due <= now) due.push_back(i);
  }
  // With calls A due at 3.0, B at 2.5 and C at 3.0, made in that order, B runs first, then A, then
  // C.
  std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].order < calls_[b].order;
  });
  std::vector<bool> isDue(calls_.size(), false);
  for (size_t i : due) isDue[i] = true;
  std::vector<Call> ready, waiting;
  for (size_t i : due) ready.push_back(std::move(calls_[i]));
  for (size_t i = 0; i < calls_.size(); ++i)
    if (!isDue[i]) waiting.push_back(std::move(calls_[i]));
  calls_ = std::move(waiting);
  for (Call& call : ready) {
    if (clears_ != clears) {
      call.state->cancelled = true;
      continue;
    }
    if (call.state->cancelled || (call.hasOwner && !call.owner)) continue;
    // Set before the call, so the handle already reads as done while the function runs.
    call.state->done = true;
    call.fn();
  }

  // Routines, in the order they started.
  routines_.insert(routines_.end(), std::make_move_iterator(started_.begin()), std::make_move_iterator(started_.end()));
  started_.clear();
  for (size_t i = 0; i < routines_.size(); ++i) {
    Running& r = routines_[i];
    if (!r.handle) continue;
    if (detail::IsStopped(*r.state) || !r.host) {
      Finish(r);
      continue;
    }
    if (!IsReady(r.handle.promise())) continue;
    // In place: new routines go to started_, so routines_ does not move under us.
    Resume(routines_[i]);
  }
  // Entries are removed only after the loop, which keeps its indices and the reference r valid.
  std::erase_if(routines_, [](const Running& r) { return !r.handle; });
  running_ = false;
  if (clearPending_) Clear();
}

void Scheduler::Clear() {
  ++clears_;
  for (auto& call : calls_) call.state->cancelled = true;
  calls_.clear();
  if (IsBusy()) {
    // A routine body may be the caller: stop everything now, destroy the frames after the pass.
    for (auto* list : {&routines_, &started_})
      for (auto& r : *list)
        if (r.state) r.state->stopped = true;
    clearPending_ = true;
    return;
  }
  clearPending_ = false;
  for (auto* list : {&routines_, &started_}) {
    for (auto& r : *list)
      if (r.handle) {
        r.state->stopped = true;
        // Destroying a suspended frame runs the destructors of its locals, but the rest of the
        // body never executes.
        r.handle.destroy();
      }
    list->clear();
  }
}

}  // namespace engine
