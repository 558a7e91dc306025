// Tweens and sequences: values animated through setters over time, and timelines of tweens, waits
// and callbacks. Every tween has an owner and dies with it; the TweenManager advances them once a frame.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Sequence;
class Transform;
class TweenManager;

// What value tweens and sequences share: owner, loops, time kind, completion and control.
// Handles are shared pointers and every call on them stays safe after the tween has ended or been
// killed (it then does nothing).
class Tween {
 public:
  // The owner is a scene object or component: once it is destroyed the tween runs nothing more and
  // never completes. A null owner is allowed only for tweens that touch no scene object.
  explicit Tween(Object* owner);
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Passes to run; -1 runs endlessly, each pass restarting from the start. Inside a sequence an
  // endless tween runs once (it would never let its parent end).
  Tween& SetLoops(int loops);
  // An unscaled tween advances by the unscaled delta, ignoring the time scale. A nested tween moves
  // with its parent's time instead.
  Tween& SetUpdate(bool unscaled);
  Tween& OnComplete(std::function<void()> fn);

  // Control of a tween that runs on its own; one nested in a sequence follows its parent and ignores
  // these. A new tween starts by itself at the next tween update unless it is paused first.
  void Pause();
  void Play();  // resumes where it was
  // Without `complete` nothing of it runs any more. With it, it first runs to its end: the remaining
  // callbacks in time order, every value set to its end, then its completion (an endless tween ends
  // with its current pass).
  void Kill(bool complete = false);

  bool IsActive() const;   // neither complete nor killed, and the owner lives
  bool IsPlaying() const;  // active and not paused
  bool IsComplete() const { return state_ == State::Complete; }
  float Duration() const { return static_cast<float>(PassLength()); }  // one pass, seconds
  Object* owner() const { return owner_.Get(); }

 protected:
  enum class State { Waiting, Running, Complete, Killed };

  // One pass of this tween's own timeline, in seconds.
  virtual double PassLength() const = 0;
  // The first time the tween runs (a value tween reads its start value here).
  virtual void Begin() {}
  // Moves within the current pass from `from` to `to` (seconds into the pass, `from` −1 when the
  // pass has not run yet), running what lies in between in time order.
  virtual void RunPass(double from, double to) = 0;
  // Back to the start of a pass for the next loop, without writing anything.
  virtual void RewindPass() {}
  // The earliest moment in the pass after `after` and before `limit` at which something happens
  // inside it (a callback, a nested start or end), or `limit`.
  virtual double NextPassEvent(double after, double limit) const { return limit; }
  // Drops every function the tween holds, so handles captured in them cannot keep it alive.
  virtual void ReleaseCallbacks();
  virtual void MarkKilled();

  bool OwnerAlive() const { return !hasOwner_ || owner_; }
  // Active, and so is every sequence it is nested in.
  bool Alive() const;

  State state_ = State::Waiting;

 private:
  friend class Sequence;
  friend class TweenManager;

  double TotalLength() const;  // all passes; endless counts one
  bool Endless() const;
  int Passes() const;
  void AdvanceTo(double target);
  // A step of a tween that runs on its own: completion asked for by its own callbacks runs after it.
  void Drive(double target);
  void Complete(bool forKillAll);
  void Finish();
  void Rewind();
  double NextEvent(double after, double limit) const;

  TweenManager* manager_ = nullptr;
  Ref<Object> owner_;
  bool hasOwner_;
  Sequence* parent_ = nullptr;
  bool paused_ = false;
  bool unscaled_ = false;
  bool advancing_ = false;
  bool completing_ = false;
  bool completeRequested_ = false;
  bool completeForKillAll_ = false;
  bool passFresh_ = true;
  int loops_ = 1;
  int completedPasses_ = 0;
  double elapsed_ = 0;  // over all passes
  std::function<void()> onComplete_;
};

// A tween of one value: from its value when the tween starts to an end value fixed when it is built.
// A duration of 0 or less sets the end value the first time it runs.
class ValueTween : public Tween {
 public:
  ValueTween(Object* owner, float duration, Ease ease);

  ValueTween& SetEase(Ease ease);
  ValueTween& SetLoops(int loops) {
    Tween::SetLoops(loops);
    return *this;
  }
  ValueTween& SetUpdate(bool unscaled) {
    Tween::SetUpdate(unscaled);
    return *this;
  }
  ValueTween& OnComplete(std::function<void()> fn) {
    Tween::OnComplete(std::move(fn));
    return *this;
  }

 protected:
  virtual void ReadStart() = 0;
  // `eased` is the eased progress (it may overshoot 0..1); `atEnd` asks for the exact end value.
  virtual void Write(float eased, bool atEnd) = 0;

 private:
  double PassLength() const override { return duration_ > 0 ? duration_ : 0; }
  void Begin() override { ReadStart(); }
  void RunPass(double from, double to) override;

  float duration_;
  Ease ease_;
};

// A timeline of tweens, intervals, nested sequences and callbacks. It is built before it first runs;
// a nested tween or sequence belongs to it and no longer runs alone.
class Sequence : public Tween {
 public:
  explicit Sequence(Object* owner) : Tween(owner) {}

  // At the current length, which already counts anything inserted later in time.
  Sequence& Append(std::shared_ptr<Tween> tween);
  // At the start of the item appended, joined or inserted last.
  Sequence& Join(std::shared_ptr<Tween> tween);
  Sequence& Insert(float at, std::shared_ptr<Tween> tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

  Sequence& SetLoops(int loops) {
    Tween::SetLoops(loops);
    return *this;
  }
  Sequence& SetUpdate(bool unscaled) {
    Tween::SetUpdate(unscaled);
    return *this;
  }
  Sequence& OnComplete(std::function<void()> fn) {
    Tween::OnComplete(std::move(fn));
    return *this;
  }

 private:
  struct Item {
    double at;
    std::shared_ptr<Tween> tween;  // or
    std::function<void()> callback;
    bool fired = false;  // this pass
  };

  double PassLength() const override { return duration_; }
  void RunPass(double from, double to) override;
  void RewindPass() override;
  double NextPassEvent(double after, double limit) const override;
  void ReleaseCallbacks() override;
  void MarkKilled() override;

  bool CanBuild() const;
  bool CanNest(const std::shared_ptr<Tween>& tween) const;
  void Place(double at, std::shared_ptr<Tween> tween);
  void PlaceCallback(double at, std::function<void()> fn);
  void ReachTime(double time);

  std::vector<Item> items_;  // by start time; ties in the order they were added
  double duration_ = 0;
  double lastPlacedAt_ = 0;
};

using TweenPtr = std::shared_ptr<Tween>;
using ValueTweenPtr = std::shared_ptr<ValueTween>;
using SequencePtr = std::shared_ptr<Sequence>;

// Runs the tweens of the engine: each frame, scaled ones by the scaled delta and unscaled ones by the
// unscaled delta, in the order they were made. A tween made during an update first runs at the next.
class TweenManager {
 public:
  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Reserves room; the game sizes it once at start-up.
  void SetCapacity(int tweens, int sequences);

  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
    Register(tween);
    return tween;
  }

  void Update(float scaledDelta, float unscaledDelta);
  // Ends every tween. With `complete` each first runs to its end in the order they were made; tweens
  // made by those callbacks meanwhile are killed without completing.
  void KillAll(bool complete);

  // Whether a KillAll(true) is completing tweens now: a completion can tell a tear-down from an end.
  bool IsCompletingAll() const { return completingAll_ > 0; }
  // Tweens running on their own that have not ended (waiting to start and paused ones included).
  std::size_t ActiveCount() const;

 private:
  friend class Tween;
  struct Busy {
    explicit Busy(TweenManager* m) : manager(m) {
      if (manager) ++manager->busy_;
    }
    ~Busy() {
      if (manager) --manager->busy_;
    }
    TweenManager* manager;
  };

  void Register(TweenPtr tween);
  // Drops ended and nested tweens; only when no tween code is running.
  void Compact();

  std::vector<TweenPtr> tweens_;   // running on their own, in the order they were made
  std::vector<TweenPtr> pending_;  // made since the last update
  int busy_ = 0;
  int completingAll_ = 0;
  bool updating_ = false;
};

// ---- Tweens of the current engine -------------------------------------------------------------

SequencePtr NewSequence(Object* owner);
ValueTweenPtr TweenFloat(Object* owner, std::function<float()> get, std::function<void(float)> set, float end,
                         float duration, Ease ease = kDefaultEase);
ValueTweenPtr TweenVec3(Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                        float duration, Ease ease = kDefaultEase);
ValueTweenPtr TweenColor(Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
                         float duration, Ease ease = kDefaultEase);
// Only the alpha moves; the other channels are read afresh at each write.
ValueTweenPtr TweenAlpha(Object* owner, std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
                         float duration, Ease ease = kDefaultEase);
ValueTweenPtr TweenLocalMove(Transform& transform, Vec3 end, float duration, Ease ease = kDefaultEase);
// Moves to `end` while hopping `jumps` times, each hop `height` units up along y.
ValueTweenPtr TweenLocalJump(Transform& transform, Vec3 end, float height, int jumps, float duration,
                             Ease ease = kDefaultEase);
ValueTweenPtr TweenScale(Transform& transform, Vec3 end, float duration, Ease ease = kDefaultEase);
// A plain float from 0 to 1, linear: a timed wait whose completion does the work.
ValueTweenPtr TweenTimer(Object* owner, float seconds);

}  // namespace engine
