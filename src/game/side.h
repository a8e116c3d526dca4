// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two sides of the table, and what each side has one of.
#pragma once

#include <array>
#include <cstddef>

namespace zimbral {

enum class Side : unsigned char { Computer, User };

inline constexpr std::array<Side, 2> kSides{Side::Computer, Side::User};

constexpr Side Opposite(Side side) { return side == Side::Computer ? Side::User : Side::Computer; }

// One value for each side.
template <typename T>
struct PerSide {
  std::array<T, 2> values{};

  T& operator[](Side side) { return values[static_cast<std::size_t>(side)]; }
  const T& operator[](Side side) const { return values[static_cast<std::size_t>(side)]; }

  friend bool operator==(const PerSide&, const PerSide&) = default;
};

}  // namespace zimbral
