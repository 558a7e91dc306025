// Deterministic random numbers for the art: every picture seeds its own stream from its name, so
// the output never depends on the order in which pictures are made.
#pragma once
#include <cstdint>
#include <string_view>

namespace artgen {

constexpr uint64_t HashOf(std::string_view text, uint64_t seed = 1469598103934665603ull) {
  uint64_t h = seed;
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  explicit Rng(std::string_view name) : state_(HashOf(name)) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  float Real() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Real(); }
  // Uniform in [lo, hi).
  int Int(int lo, int hi) { return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo)); }

 private:
  uint64_t state_;
};

}  // namespace artgen
