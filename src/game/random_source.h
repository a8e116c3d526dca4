// The one source of randomness of the game. Dealing draws from it; the
// program seeds it from the clock, tests fix it or script its draws.
#pragma once

#include <cstdint>
#include <random>

namespace zimbral {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniformly drawn integer in 0..count-1; count is at least 1.
  virtual int Below(int count) = 0;
};

// Uniform draws from a Mersenne twister.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  int Below(int count) override {
    return std::uniform_int_distribution<int>(0, count - 1)(engine_);
  }
  void Reseed(std::uint32_t seed) { engine_.seed(seed); }

 private:
  std::mt19937 engine_;
};

// The seed the program takes from the time of day: hours, minutes, seconds
// and milliseconds, folded into one number.
std::uint32_t ClockSeed();

}  // namespace zimbral
