// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/random_source.h"

#include <chrono>

namespace zimbral {

// Derives a seed from the system clock: the remainder by 24 hours drops whole days, leaving at
// most 86,399,999 milliseconds, which fits 32 bits.
std::uint32_t ClockSeed() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto since_midnight = now.time_since_epoch() % hours(24);
  const auto ms = duration_cast<milliseconds>(since_midnight).count();
  return static_cast<std::uint32_t>(ms);
}

}  // namespace zimbral
