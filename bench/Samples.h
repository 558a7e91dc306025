// Per-iteration timings for the ratio benchmarks. A ratio is taken between medians: on a shared
// machine some iterations are preempted, and a median ignores them where a sum would not.
#pragma once
#include <algorithm>
#include <chrono>
#include <vector>

class Samples {
 public:
  using Clock = std::chrono::steady_clock;

  void Add(Clock::time_point from, Clock::time_point to) {
    seconds_.push_back(std::chrono::duration<double>(to - from).count());
  }
  double MedianMs() const {
    if (seconds_.empty()) return 0;
    std::vector<double> sorted = seconds_;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    return sorted[sorted.size() / 2] * 1000;
  }

 private:
  std::vector<double> seconds_;
};

// `part` over `whole` by their medians; 0 when `whole` took no time.
inline double MedianRatio(const Samples& part, const Samples& whole) {
  double wholeMs = whole.MedianMs();
  return wholeMs > 0 ? part.MedianMs() / wholeMs : 0;
}
