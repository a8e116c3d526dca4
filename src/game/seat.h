// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The seats at the table, named after their place, and what each seat has
// one of. North, at the top of the window, is the computer's; South, at the
// bottom, the player's. The game of two is not symmetric: North offers its
// raises through dialogs and South calls with the Truco button, North's
// messages say "Eu" and "Mim" and South's "Você"; the rules keep those
// differences, and whoever decides from a seat is a Player (player.h).
#pragma once

#include <array>
#include <cstddef>

namespace zimbral {

enum class Seat : unsigned char { North, South };

inline constexpr std::array<Seat, 2> kSeats{Seat::North, Seat::South};

constexpr Seat Opposite(Seat side) { return side == Seat::North ? Seat::South : Seat::North; }

// One value for each seat.
template <typename T>
struct PerSeat {
  std::array<T, 2> values{};

  T& operator[](Seat side) { return values[static_cast<std::size_t>(side)]; }
  const T& operator[](Seat side) const { return values[static_cast<std::size_t>(side)]; }

  friend bool operator==(const PerSeat&, const PerSeat&) = default;
};

}  // namespace zimbral
