// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one source of randomness of the game. Random deals draw from it; the
// program seeds it from the clock, tests fix the seed.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace zimbral {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniformly drawn integer in 0..count-1; count is at least 1.
  virtual int Below(int count) = 0;
  // Seeds the generator again from the time of day.
  virtual void SeedFromClock() = 0;
};

// The seed the program takes from the time of day: hours, minutes, seconds
// and milliseconds, as milliseconds since midnight.
std::uint32_t ClockSeed();

// The Mersenne twister std::mt19937 is, on 32-bit words: the same draws from
// the same seed. std::mt19937 keeps its state in std::uint_fast32_t, 64 bits
// wide on x86-64 Linux, and draws about three times slower there.
using MersenneTwister32 =
    std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0dfu, 11, 0xffffffffu, 7,
                                 0x9d2c5680u, 15, 0xefc60000u, 18, 1812433253u>;

// A uniformly drawn integer in 0..count-1 from a generator of 32-bit words:
// the very draws std::uniform_int_distribution<int>(0, count - 1) makes of
// such a generator in the library this game is built with (a 64-bit product,
// rejecting the few low words that would favour some numbers), written out
// so that it is inlined where a deal draws its cards.
template <typename Words>
inline int UniformBelow(Words& words, int count) {
  const auto range = static_cast<std::uint32_t>(count);
  std::uint64_t product = std::uint64_t{words()} * range;
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    const std::uint32_t threshold = -range % range;
    while (low < threshold) {
      product = std::uint64_t{words()} * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

// Uniform draws from a Mersenne twister, seeded from a clock at start.
class SeededRandom final : public RandomSource {
 public:
  using Clock = std::function<std::uint32_t()>;
  explicit SeededRandom(Clock clock = ClockSeed) : clock_(std::move(clock)), engine_(clock_()) {}

  int Below(int count) override { return UniformBelow(engine_, count); }
  void SeedFromClock() override { engine_.seed(clock_()); }
  void Seed(std::uint32_t seed) { engine_.seed(seed); }

 private:
  Clock clock_;
  MersenneTwister32 engine_;
};

}  // namespace zimbral
