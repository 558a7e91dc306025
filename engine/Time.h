// Frame time and the clocks that drive it.
#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

struct Time {
  float deltaTime = 0;  // unscaledDeltaTime × timeScale
  float unscaledDeltaTime = 0;
  double time = 0;  // scaled seconds since start
  double unscaledTime = 0;
  float timeScale = 1;  // the game sets 1 or 2
  std::int64_t frameCount = 0;

  void Advance(double unscaledDelta) {
    unscaledDeltaTime = static_cast<float>(unscaledDelta);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaledDelta;
    time += static_cast<double>(deltaTime);
    ++frameCount;
  }
};

// Gives the unscaled length of each new frame.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double NextDelta() = 0;
};

// Steps by a fixed delta: tests and the headless runner.
class ManualClock : public Clock {
 public:
  explicit ManualClock(double step = 1.0 / 60.0) : step_(step) {}
  void SetStep(double step) { step_ = step; }
  double Step() const { return step_; }
  double NextDelta() override { return step_; }

 private:
  double step_;
};

// Wall time between frames, capped so a stall does not jump the game far ahead.
class RealClock : public Clock {
 public:
  double NextDelta() override {
    auto now = std::chrono::steady_clock::now();
    double delta = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
    started_ = true;
    last_ = now;
    return delta > kMaxDelta ? kMaxDelta : delta;
  }

 private:
  static constexpr double kMaxDelta = 0.1;
  bool started_ = false;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace engine
