// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two sides of the table, and what each side has one of.
#pragma once

#include <array>
#include <cstddef>

namespace zimbral {

enum class Seat : unsigned char { North, South };

inline constexpr std::array<Seat, 2> kSeats{Seat::North, Seat::South};

constexpr Seat Opposite(Seat side) { return side == Seat::North ? Seat::South : Seat::North; }

// One value for each side.
template <typename T>
struct PerSeat {
  std::array<T, 2> values{};

  T& operator[](Seat side) { return values[static_cast<std::size_t>(side)]; }
  const T& operator[](Seat side) const { return values[static_cast<std::size_t>(side)]; }

  friend bool operator==(const PerSeat&, const PerSeat&) = default;
};

}  // namespace zimbral
