// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hand_outcomes.h"

namespace zimbral {
namespace {

int KindOf(int own, int other) { return (own == 11 ? 2 : 0) + (other == 11 ? 1 : 0); }

double Chance(const WinChanceTable& chances, int own, int other) {
  if (own >= 12) return 1.0;
  if (other >= 12) return 0.0;
  return chances[static_cast<std::size_t>(own)][static_cast<std::size_t>(other)];
}

// The chance at one score, over the outcomes seen there and `prior` more
// shared out as the hands of its kind went. Hands nobody wins are dealt
// again: they only put the race off.
double ChanceAt(const WinChanceTable& chances, const HandOutcomes& outcomes, double prior, int own,
                int other) {
  const auto sum_over = [&](const HandOutcomes::Counts& counts, double& hands) {
    double sum = 0.0;
    for (const auto& [points, count] : counts) {
      if (points.first == 0 && points.second == 0) continue;
      sum +=
          static_cast<double>(count) * Chance(chances, own + points.first, other + points.second);
      hands += static_cast<double>(count);
    }
    return sum;
  };
  double seen = 0.0;
  const double seen_sum = sum_over(outcomes.At(own, other), seen);
  double all = 0.0;
  const double all_sum = sum_over(outcomes.OfKind(own, other), all);
  if (seen + all == 0.0) return 0.5;
  const double prior_sum = all == 0.0 ? 0.0 : prior * all_sum / all;
  const double prior_hands = all == 0.0 ? 0.0 : prior;
  return (seen_sum + prior_sum) / (seen + prior_hands);
}

}  // namespace

void HandOutcomes::Count(PerSeat<int> before, PerSeat<int> after, Seat from) {
  const Seat other = from == Seat::North ? Seat::South : Seat::North;
  const int own = before[from];
  const int theirs = before[other];
  ++counts_[static_cast<std::size_t>(own)][static_cast<std::size_t>(theirs)]
           [{after[from] - own, after[other] - theirs}];
}

void HandOutcomes::Add(const HandOutcomes& more) {
  for (std::size_t own = 0; own < 12; ++own) {
    for (std::size_t other = 0; other < 12; ++other) {
      for (const auto& [points, count] : more.counts_[own][other])
        counts_[own][other][points] += count;
    }
  }
}

HandOutcomes::Counts HandOutcomes::OfKind(int own, int other) const {
  Counts all;
  for (int a = 0; a < 12; ++a) {
    for (int b = 0; b < 12; ++b) {
      if (KindOf(a, b) != KindOf(own, other)) continue;
      for (const auto& [points, count] : At(a, b)) all[points] += count;
    }
  }
  return all;
}

// Every hand that someone wins raises a score, so the chances fill from
// the top down.
WinChanceTable SolveRace(const HandOutcomes& outcomes, double prior) {
  WinChanceTable chances{};
  for (int own = 11; own >= 0; --own) {
    for (int other = 11; other >= 0; --other) {
      chances[static_cast<std::size_t>(own)][static_cast<std::size_t>(other)] =
          ChanceAt(chances, outcomes, prior, own, other);
    }
  }
  return chances;
}

}  // namespace zimbral
