// The engine's random source: integer draws over [lo, hi) and real draws over [0, 1].
#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
 public:
  virtual ~Random() = default;
  // lo ≤ result < hi; lo when the range is empty.
  virtual int Range(int lo, int hi) = 0;
  // 0 ≤ result ≤ 1, both ends reachable.
  virtual float Value() = 0;
  float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
};

class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}
  int Range(int lo, int hi) override;
  float Value() override;

 private:
  std::mt19937_64 generator_;
};

// Hands out queued values in order, for tests; an integer is clamped into the asked range.
// When a queue runs dry the draw is the lowest value (lo, or 0).
class ScriptedRandom : public Random {
 public:
  void PushInt(int value) { ints_.push_back(value); }
  void PushValue(float value) { values_.push_back(value); }
  int Range(int lo, int hi) override;
  float Value() override;
  size_t RemainingInts() const { return ints_.size(); }
  size_t RemainingValues() const { return values_.size(); }
  int Draws() const { return draws_; }

 private:
  std::deque<int> ints_;
  std::deque<float> values_;
  int draws_ = 0;
};

}  // namespace engine
