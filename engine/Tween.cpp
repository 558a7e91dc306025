// Tweens, sequences and the manager that runs them.
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine {

// ---- Tween --------------------------------------------------------------------------------------

Tween::Tween(Object* owner) : owner_(owner), hasOwner_(owner != nullptr) {}

// Ignored once nested, because Place has already counted this tween's total length into the
// sequence's duration_. Any negative count is stored as -1, and 0 becomes 1.
Tween& Tween::SetLoops(int loops) {
  if (!parent_ && IsActive()) loops_ = loops < 0 ? -1 : std::max(loops, 1);
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  // Never replaced once ended: the completion may be the function running right now.
  if (IsActive()) onComplete_ = std::move(fn);
  return *this;
}

// Only TweenManager::Update looks at paused_, so Kill(true) and KillAll(true) still run a paused
// tween to its end.
void Tween::Pause() {
  if (!parent_) paused_ = true;
}

void Tween::Play() {
  if (!parent_) paused_ = false;
}

// From inside one of this tween's own callbacks, Kill(true) only leaves a request that Drive
// carries out after the current step.
void Tween::Kill(bool complete) {
  if (parent_) return;
  if (!IsActive()) {
    MarkKilled();  // an owner that died: nothing may run
    return;
  }
  if (complete) {
    Complete(false);
  } else {
    MarkKilled();
  }
}

bool Tween::IsActive() const { return (state_ == State::Waiting || state_ == State::Running) && OwnerAlive(); }

bool Tween::IsPlaying() const { return IsActive() && !paused_; }

// Callbacks can kill the outermost sequence or destroy an owner, so the stepping code asks this
// again after running them, and the answer covers the whole parent chain.
bool Tween::Alive() const {
  for (const Tween* at = this; at; at = at->parent_)
    if (!at->IsActive()) return false;
  return true;
}

// The function is moved to a local first, so its captures are destroyed on return, when the member
// is already empty.
void Tween::ReleaseCallbacks() {
  auto released = std::move(onComplete_);
  onComplete_ = nullptr;
}

// A completed tween stays Complete, so IsComplete() still holds after Compact has marked and
// dropped it.
void Tween::MarkKilled() {
  if (state_ != State::Complete) state_ = State::Killed;
}

// A zero-length pass never counts as endless: AdvanceTo would otherwise repeat it without its time
// ever moving on. Passes() likewise gives such a tween a single pass whatever its loop count.
bool Tween::Endless() const { return loops_ < 0 && PassLength() > 0; }

int Tween::Passes() const { return PassLength() > 0 && loops_ > 1 ? loops_ : 1; }

double Tween::TotalLength() const { return PassLength() * Passes(); }

// Moves to `target`, measured over all passes, one pass per turn of the loop. With 2 s passes, 3
// loops and elapsed_ 1.5, a target of 4.5 runs 1.5 to 2, then a whole fresh pass, then the third
// pass up to 0.5, leaving elapsed_ at 4.5.
void Tween::AdvanceTo(double target) {
  if (!IsActive()) {
    MarkKilled();
    return;
  }
  if (state_ == State::Waiting) {
    state_ = State::Running;
    Begin();
    // Begin may call a user getter, which can kill this tween or a sequence around it.
    if (!Alive()) return;
  }
  const double pass = PassLength();
  const bool endless = Endless();
  if (!endless) target = std::min(target, TotalLength());
  while (Alive()) {
    const double passStart = completedPasses_ * pass;
    // A fresh pass starts from -1 so that items placed at 0 still lie after `from` and are not
    // skipped.
    const double from = passFresh_ ? -1.0 : elapsed_ - passStart;
    const double to = std::min(target - passStart, pass);
    // Without progress nothing is written again, but a fresh pass goes on even at time 0, so a
    // first step with a zero delta still writes the start.
    if (!passFresh_ && to <= from) return;
    passFresh_ = false;
    RunPass(from, to);
    if (!Alive()) return;
    elapsed_ = passStart + to;
    if (to < pass) return;
    ++completedPasses_;
    if (!endless && completedPasses_ >= Passes()) {
      Finish();
      return;
    }
    passFresh_ = true;
    RewindPass();
    elapsed_ = completedPasses_ * pass;
    // The next pass starts with the next step when this one ended exactly on the target.
    if (target <= elapsed_) return;
  }
}

// While advancing_ is set, Complete only records a request. It is served here once AdvanceTo has
// unwound, so a pass is never re-entered from its own callback.
void Tween::Drive(double target) {
  advancing_ = true;
  AdvanceTo(target);
  advancing_ = false;
  if (completeRequested_) {
    completeRequested_ = false;
    bool forKillAll = std::exchange(completeForKillAll_, false);
    // The KillAll that asked may have returned by now, so its count is raised again: completions
    // still see IsCompletingAll(), and tweens they make are still killed in Register.
    if (forKillAll && manager_) ++manager_->completingAll_;
    Complete(forKillAll);
    if (forKillAll && manager_) --manager_->completingAll_;
  }
}

void Tween::Complete(bool forKillAll) {
  if (!IsActive()) {
    MarkKilled();
    return;
  }
  // A callback that asks for completion again while the tween is already running to its end
  // changes nothing.
  if (completing_) return;
  if (advancing_) {
    // Asked by one of its own callbacks: finish the step under way first, then run to the end.
    completeRequested_ = true;
    completeForKillAll_ = completeForKillAll_ || forKillAll;
    return;
  }
  // Holds off Compact, which would otherwise release the functions and items this run is still
  // using.
  TweenManager::Busy busy(manager_);
  completing_ = true;
  // An endless tween stops at the end of its current pass: with 2 s passes and 3 completed, the
  // target is 8 s. AdvanceTo never finishes such a tween itself, hence the Finish below.
  const double end = Endless() ? (completedPasses_ + 1) * PassLength() : TotalLength();
  Drive(end);
  if (IsActive()) Finish();  // an endless tween that has just ended its pass
  completing_ = false;
}

// The state changes before the callback runs, so the callback already sees a complete tween, and a
// Kill from it has no effect.
void Tween::Finish() {
  state_ = State::Complete;
  if (onComplete_ && OwnerAlive()) onComplete_();
}

// Used on nested tweens when their sequence loops. A completed one returns to Running, not
// Waiting, so Begin is not called again and a value tween keeps the start value it first read. A
// killed one stays killed for the later passes too.
void Tween::Rewind() {
  if (state_ == State::Killed) return;
  if (state_ == State::Complete) state_ = State::Running;
  completedPasses_ = 0;
  elapsed_ = 0;
  passFresh_ = true;
  RewindPass();
}

// Finds the next event across this tween's passes, in time since its start. With 2 s passes, 3
// loops, `after` 2.5 and `limit` 10, the search begins in pass 1, which starts at 2. A value tween
// has no inner events, so the result is that pass's end, 4.
double Tween::NextEvent(double after, double limit) const {
  const double pass = PassLength();
  if (pass <= 0) return limit;
  const bool endless = Endless();
  double best = limit;
  for (double k = after <= 0 ? 0 : std::floor(after / pass); k * pass < best; ++k) {
    if (!endless && k >= Passes()) break;
    const double start = k * pass;
    if (start > after) return std::min(best, start);
    // The pass end counts as an event: the inner search returns its limit when nothing comes first.
    const double inner = NextPassEvent(after - start, std::min(best, start + pass) - start);
    best = std::min(best, start + inner);
  }
  return best;
}

// ---- Value tweens -------------------------------------------------------------------------------

ValueTween::ValueTween(Object* owner, float duration, Ease ease) : Tween(owner), duration_(duration), ease_(ease) {}

ValueTween& ValueTween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

// `from` is not needed, since the value depends only on the time reached. The first test also
// keeps a zero length out of the division.
void ValueTween::RunPass(double /*from*/, double to) {
  const double length = PassLength();
  if (length <= 0 || to >= length) {
    Write(1, true);
    return;
  }
  Write(ApplyEase(ease_, static_cast<float>(to / length)), false);
}

namespace {

template <class T>
class LerpTween final : public ValueTween {
 public:
  LerpTween(Object* owner, std::function<T()> get, std::function<void(T)> set, T end, float duration, Ease ease)
      : ValueTween(owner, duration, ease), get_(std::move(get)), set_(std::move(set)), end_(end) {}

 private:
  // Without a getter the start equals the end, so the tween holds the end value throughout.
  void ReadStart() override { start_ = get_ ? get_() : end_; }
  // At the end the stored value is passed as it is, free of interpolation rounding and of whatever
  // the ease returns at 1.
  void Write(float eased, bool atEnd) override {
    if (set_) set_(atEnd ? end_ : Lerp(start_, end_, eased));
  }
  void ReleaseCallbacks() override {
    // Both members are emptied before any captured object is destroyed at the end of this scope.
    auto get = std::move(get_);
    auto set = std::move(set_);
    get_ = nullptr;
    set_ = nullptr;
    ValueTween::ReleaseCallbacks();
  }

  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_;
};

class JumpTween final : public ValueTween {
 public:
  JumpTween(Transform& transform, Vec3 end, float height, int jumps, float duration, Ease ease);

 private:
  void ReadStart() override { start_ = transform_->localPosition(); }
  void Write(float eased, bool atEnd) override {
    if (atEnd) {
      transform_->SetLocalPosition(end_);
      return;
    }
    // Each hop is a parabola over its share of the progress: 0 at both ends, `height` in the middle.
    float hops = eased * static_cast<float>(jumps_);
    // With 2 jumps and an eased progress of 0.25, hops is 0.5 and within is 0.5, so the lift below
    // is height * 4 * 0.25, the full height.
    float within = hops - std::floor(hops);
    Vec3 at = Lerp(start_, end_, eased);
    at.y += height_ * 4 * within * (1 - within);
    transform_->SetLocalPosition(at);
  }

  Transform* transform_;  // written only while its object, the owner, lives
  Vec3 start_;
  Vec3 end_;
  float height_;
  int jumps_;
};

JumpTween::JumpTween(Transform& transform, Vec3 end, float height, int jumps, float duration, Ease ease)
    : ValueTween(transform.gameObject(), duration, ease),
      transform_(&transform),
      end_(end),
      height_(height),
      jumps_(std::max(jumps, 1)) {}

}  // namespace

// ---- Sequences ----------------------------------------------------------------------------------

bool Sequence::CanBuild() const {
  if (state_ == State::Killed || !OwnerAlive()) return false;  // building a dead sequence is harmless
  // A sequence that grew after nesting would leave its parent with a duration_ based on the old
  // length.
  if (state_ != State::Waiting || parent_) {
    Log::Error("a sequence is built before it starts and before it is nested");
    return false;
  }
  return true;
}

// A null or killed tween is refused silently; one that has started, ended or already has a parent
// is also logged.
bool Sequence::CanNest(const std::shared_ptr<Tween>& tween) const {
  if (!tween || tween->state_ == State::Killed) return false;
  if (tween->state_ != State::Waiting || tween->parent_) {
    Log::Error("only a tween that has not started and is not nested yet can join a sequence");
    return false;
  }
  // A sequence inside itself would be a shared_ptr cycle, and rewinding it would recurse without
  // end.
  for (const Tween* at = this; at; at = at->parent_)
    if (at == tween.get()) {
      Log::Error("a sequence cannot hold itself");
      return false;
    }
  return true;
}

// Callers check CanBuild and CanNest first. Setting parent_ makes Update skip the tween and the
// next Compact drop it from the manager's lists; from then on the item's pointer keeps it alive.
void Sequence::Place(double at, std::shared_ptr<Tween> tween) {
  if (tween->loops_ < 0) tween->loops_ = 1;
  tween->parent_ = this;
  // Read before the pointer is moved into the item, and after the loop count above is made finite.
  double end = at + tween->TotalLength();
  auto position =
      std::upper_bound(items_.begin(), items_.end(), at, [](double t, const Item& item) { return t < item.at; });
  items_.insert(position, Item{at, std::move(tween), nullptr});
  duration_ = std::max(duration_, end);
}

// After a 1 s Append and an Insert of a 0.5 s tween at 3, the length is 3.5, so the next Append
// starts there and not at 1.
Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
  if (!CanBuild() || !CanNest(tween)) return *this;
  lastPlacedAt_ = duration_;
  Place(duration_, std::move(tween));
  return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
  if (!CanBuild() || !CanNest(tween)) return *this;
  Place(lastPlacedAt_, std::move(tween));
  return *this;
}

Sequence& Sequence::Insert(float at, std::shared_ptr<Tween> tween) {
  if (!CanBuild() || !CanNest(tween)) return *this;
  lastPlacedAt_ = std::max(0.0f, at);
  Place(lastPlacedAt_, std::move(tween));
  return *this;
}

// An interval adds length but no item. It does move lastPlacedAt_, so a Join after it runs
// alongside the wait, not alongside the tween before it.
Sequence& Sequence::AppendInterval(float seconds) {
  if (!CanBuild()) return *this;
  lastPlacedAt_ = duration_;
  duration_ += std::max(0.0f, seconds);
  return *this;
}

// lastPlacedAt_ is left alone, so a Join after a callback still lines up with the tween or
// interval placed before it.
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (CanBuild()) PlaceCallback(duration_, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (CanBuild()) PlaceCallback(std::max(0.0f, at), std::move(fn));
  return *this;
}

void Sequence::PlaceCallback(double at, std::function<void()> fn) {
  auto position =
      std::upper_bound(items_.begin(), items_.end(), at, [](double t, const Item& item) { return t < item.at; });
  items_.insert(position, Item{at, nullptr, std::move(fn)});
  // A callback past the end lengthens the sequence: one inserted at 5 in a 3 s sequence makes it 5
  // s long.
  duration_ = std::max(duration_, at);
}

// With a tween from 0 to 1 and a callback at 1.5, a step from 0.2 to 2 stops at 1, 1.5 and 2.
void Sequence::RunPass(double from, double to) {
  // Stops at every moment something happens in between, so callbacks, starts and ends of nested items
  // all run in time order however large the step.
  double reached = from;
  while (true) {
    double next = NextPassEvent(reached, to);
    // Keeps the loop moving: a moment that is not later than `reached` is replaced by the end of
    // the step.
    if (!(next > reached)) next = to;
    ReachTime(next);
    if (!Alive() || next >= to) return;
    reached = next;
  }
}

// Brings each item that has begun up to `time`. Callbacks run while items_ is being walked;
// CanBuild refuses additions once the sequence has started, and Compact waits until busy_ is 0
// before emptying the list.
void Sequence::ReachTime(double time) {
  for (Item& item : items_) {
    if (item.at > time) return;
    if (item.tween) {
      Tween& child = *item.tween;
      // The child gets time relative to its own start and caps it at its own length. If its owner
      // has died it is marked killed here, and the rest of the sequence goes on.
      if (child.state_ == State::Waiting || child.state_ == State::Running) child.AdvanceTo(time - item.at);
    } else if (!item.fired) {
      item.fired = true;
      if (!OwnerAlive()) {
        MarkKilled();
        return;
      }
      if (item.callback) item.callback();
    }
    if (!Alive()) return;
  }
}

// Relies on items_ being sorted by start, so the search can stop at the first item that cannot
// beat `best`. Times go into a child relative to its start and are shifted back on return.
double Sequence::NextPassEvent(double after, double limit) const {
  double best = limit;
  for (const Item& item : items_) {
    if (item.at >= best) break;
    if (item.at > after) return item.at;  // later items start later still
    if (!item.tween) continue;
    const Tween& child = *item.tween;
    if (child.state_ != State::Running) continue;  // ended (or never to run) this pass
    const double end = item.at + child.TotalLength();
    if (end > after) best = std::min(best, end);
    best = std::min(best, item.at + child.NextEvent(after - item.at, best - item.at));
  }
  return best;
}

// Nested sequences rewind their own items through Rewind, so one call resets the whole tree.
void Sequence::RewindPass() {
  for (Item& item : items_) {
    item.fired = false;
    if (item.tween) item.tween->Rewind();
  }
}

// The sequence's own callbacks die with the local list. Children are released explicitly because a
// handle held elsewhere can keep them alive.
void Sequence::ReleaseCallbacks() {
  auto items = std::move(items_);
  items_.clear();
  for (Item& item : items)
    if (item.tween) item.tween->ReleaseCallbacks();
  Tween::ReleaseCallbacks();
}

// The early return leaves the children of an ended sequence as they are; otherwise the kill
// spreads down through nested sequences.
void Sequence::MarkKilled() {
  if (state_ == State::Complete || state_ == State::Killed) return;
  Tween::MarkKilled();
  for (Item& item : items_)
    if (item.tween) item.tween->MarkKilled();
}

// ---- Manager ------------------------------------------------------------------------------------

TweenManager::~TweenManager() {
  // Handles may outlive the manager; they then hold killed tweens that never call back into it.
  for (auto* list : {&tweens_, &pending_})
    for (auto& tween : *list) {
      tween->MarkKilled();
      tween->manager_ = nullptr;
    }
  // Clears both conditions that would make Compact return early, so every remaining function is
  // released.
  busy_ = 0;
  updating_ = false;
  Compact();
}

void TweenManager::SetCapacity(int tweens, int sequences) {
  // Tweens and sequences share the same lists, so each list gets room for the sum; negative counts
  // are taken as 0.
  const auto total = static_cast<std::size_t>(std::max(0, tweens) + std::max(0, sequences));
  tweens_.reserve(total);
  pending_.reserve(total);
}

// A tween that already has a manager is not added twice. One made during a KillAll(true) is killed
// before it can run, and waits in pending_ for the next Compact.
void TweenManager::Register(TweenPtr tween) {
  if (!tween || tween->manager_) return;
  tween->manager_ = this;
  if (completingAll_ > 0) tween->MarkKilled();
  pending_.push_back(std::move(tween));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  if (updating_) return;  // a callback cannot run the frame's pass again
  updating_ = true;
  {
    Busy busy(this);
    tweens_.insert(tweens_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    // Tweens made from here on wait in pending_, so this list keeps its size while it is walked.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Tween& tween = *tweens_[i];
      if (tween.parent_ || tween.paused_) continue;
      // Reached when a callback earlier in this walk killed the tween, or when its owner has been
      // destroyed.
      if (!tween.IsActive()) {
        tween.MarkKilled();
        continue;
      }
      tween.Drive(tween.elapsed_ + (tween.unscaled_ ? unscaledDelta : scaledDelta));
    }
  }
  // The scope above has already lowered busy_; with updating_ cleared as well, Compact can do its
  // work unless an outer call is still busy.
  updating_ = false;
  Compact();
}

void TweenManager::KillAll(bool complete) {
  {
    Busy busy(this);
    // A count, not a flag, so a KillAll(true) called from a completion callback does not end the
    // outer one's state early.
    if (complete) ++completingAll_;
    // A copy, because completion callbacks can add to pending_ while the loop runs; it also keeps
    // each tween alive until the loop is done.
    std::vector<TweenPtr> all = tweens_;
    all.insert(all.end(), pending_.begin(), pending_.end());
    for (auto& tween : all) {
      // Nested tweens are completed or killed through their sequence.
      if (tween->parent_) continue;
      if (complete) {
        tween->Complete(true);
      } else {
        tween->MarkKilled();
      }
    }
    if (complete) --completingAll_;
  }
  Compact();
}

std::size_t TweenManager::ActiveCount() const {
  std::size_t count = 0;
  for (auto* list : {&tweens_, &pending_})
    for (auto& tween : *list)
      if (!tween->parent_ && tween->IsActive()) ++count;
  return count;
}

void TweenManager::Compact() {
  if (busy_ > 0 || updating_) return;
  std::vector<TweenPtr> ended;
  for (auto* list : {&tweens_, &pending_}) {
    // The partition is stable because Update runs tweens in list order, which is the order they
    // were made.
    auto keep = std::stable_partition(list->begin(), list->end(),
                                      [](const TweenPtr& t) { return !t->parent_ && t->IsActive(); });
    // Nested tweens are erased without being released: their sequence still owns and needs them.
    for (auto it = keep; it != list->end(); ++it)
      if (!(*it)->parent_) ended.push_back(std::move(*it));
    list->erase(keep, list->end());
  }
  // Released after the lists are settled; `ended` keeps each tween alive while it lets go.
  for (auto& tween : ended) {
    tween->MarkKilled();
    tween->manager_ = nullptr;
    tween->ReleaseCallbacks();
  }
}

// ---- Tweens of the current engine -------------------------------------------------------------

SequencePtr NewSequence(Object* owner) { return Engine::Get().tweens().Add(std::make_shared<Sequence>(owner)); }

ValueTweenPtr TweenFloat(Object* owner, std::function<float()> get, std::function<void(float)> set, float end,
                         float duration, Ease ease) {
  // Adding as ValueTween gives callers the shared base handle, while LerpTween stays private to
  // this file.
  return Engine::Get().tweens().Add<ValueTween>(
      std::make_shared<LerpTween<float>>(owner, std::move(get), std::move(set), end, duration, ease));
}

ValueTweenPtr TweenVec3(Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                        float duration, Ease ease) {
  return Engine::Get().tweens().Add<ValueTween>(
      std::make_shared<LerpTween<Vec3>>(owner, std::move(get), std::move(set), end, duration, ease));
}

ValueTweenPtr TweenColor(Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
                         float duration, Ease ease) {
  return Engine::Get().tweens().Add<ValueTween>(
      std::make_shared<LerpTween<Color>>(owner, std::move(get), std::move(set), end, duration, ease));
}

// Both functions must be set: the lambdas below are never empty themselves, so LerpTween's checks
// do not cover an empty `get` or `set` inside them.
ValueTweenPtr TweenAlpha(Object* owner, std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
                         float duration, Ease ease) {
  auto getAlpha = [get]() { return get().a; };
  auto setAlpha = [get, set](float alpha) {
    Color colour = get();
    colour.a = alpha;
    set(colour);
  };
  return TweenFloat(owner, getAlpha, setAlpha, endAlpha, duration, ease);
}

// The raw pointer is captured on the strength of the owner: the transform's object owns the tween,
// and once it is destroyed no further step is run.
ValueTweenPtr TweenLocalMove(Transform& transform, Vec3 end, float duration, Ease ease) {
  Transform* target = &transform;
  return TweenVec3(
      transform.gameObject(), [target] { return target->localPosition(); },
      [target](Vec3 v) { target->SetLocalPosition(v); }, end, duration, ease);
}

ValueTweenPtr TweenLocalJump(Transform& transform, Vec3 end, float height, int jumps, float duration, Ease ease) {
  return Engine::Get().tweens().Add<ValueTween>(
      std::make_shared<JumpTween>(transform, end, height, jumps, duration, ease));
}

ValueTweenPtr TweenScale(Transform& transform, Vec3 end, float duration, Ease ease) {
  Transform* target = &transform;
  return TweenVec3(
      transform.gameObject(), [target] { return target->localScale(); }, [target](Vec3 v) { target->SetLocalScale(v); },
      end, duration, ease);
}

// The two lambdas share the float, which lives as long as either of them. A wait of 0 or less
// completes on the first step.
ValueTweenPtr TweenTimer(Object* owner, float seconds) {
  auto value = std::make_shared<float>(0.0f);
  return TweenFloat(
      owner, [value] { return *value; }, [value](float v) { *value = v; }, 1.0f, seconds, Ease::Linear);
}

}  // namespace engine
