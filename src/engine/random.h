#pragma once
// Random numbers for the rules: one seeded source per world, so that a seed replays a game.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }

  /// A whole number from [low, high): the upper bound is excluded. low when the range is empty.
  int Int(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(engine_);
  }
  /// A number from [low, high], both bounds included.
  float Float(float low, float high) {
    const double unit = static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(low + (static_cast<double>(high) - low) * unit);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace engine
