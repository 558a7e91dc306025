// Random sources.
#include "engine/Random.h"

#include <algorithm>

namespace engine {

// Seeded integer and real draws advance one shared generator, so the order of mixed calls affects
// both kinds, while scripted draws take from a separate queue for each kind.
int SeededRandom::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  // This distribution includes both ends, so Range(0, 3) picks from 0 to 2.
  std::uniform_int_distribution<std::int64_t> pick(lo, static_cast<std::int64_t>(hi) - 1);
  return static_cast<int>(pick(generator_));
}

float SeededRandom::Value() {
  // 2^24 + 1 equally likely steps, so both 0 and 1 can come out.
  constexpr std::uint32_t kSteps = 1u << 24;
  std::uniform_int_distribution<std::uint32_t> pick(0, kSteps);
  return static_cast<float>(pick(generator_)) / static_cast<float>(kSteps);
}

int ScriptedRandom::Range(int lo, int hi) {
  // Counted before the early returns, so an empty range adds a draw but consumes no queued
  // integer.
  ++draws_;
  if (hi <= lo) return lo;
  if (ints_.empty()) return lo;
  int value = ints_.front();
  ints_.pop_front();
  return std::clamp(value, lo, hi - 1);
}

float ScriptedRandom::Value() {
  ++draws_;
  if (values_.empty()) return 0;
  float value = values_.front();
  values_.pop_front();
  return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace engine
