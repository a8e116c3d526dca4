// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win_interval.h"

#include <algorithm>
#include <cmath>

namespace zimbral {

WinInterval WilsonInterval(long wins, long games) {
  if (games <= 0) return {};
  constexpr double z = 1.959963984540054;  // the normal quantile of 97.5%
  const double n = static_cast<double>(games);
  const double share = static_cast<double>(wins) / n;
  const double z2n = z * z / n;
  // The centre is pulled from the share towards one half, less so as the games grow.
  const double centre = (share + z2n / 2.0) / (1.0 + z2n);
  const double half = z * std::sqrt(share * (1.0 - share) / n + z2n / (4.0 * n)) / (1.0 + z2n);
  // With 0 wins in 10, centre and half are both about 0.139, giving 0 to 0.278; the clamps stop
  // rounding from taking a bound past 0 or 1.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

}  // namespace zimbral
