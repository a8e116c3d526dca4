// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How far the other side's calls can be trusted, as Difícil has seen them
// turn out. When a hand in which the other side called is over, the cards
// it showed after the call are set against the call: cards that back it
// more often than chance would make the other side one who calls on strong
// hands, cards that tell nothing make it one whose calls mean nothing.
//
// It learns only from the views Difícil is given, and the same view seen
// twice teaches nothing new.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "computer/fair_view.h"

namespace zimbral {

// The hand the other side's call was made with, drawn at random, backs the
// call by the heuristic's rules.
bool BacksCall(const Table& guessed, const FairView& view, Call call);

class CallReading {
 public:
  // Takes in what `view` shows.
  void Observe(const FairView& view);
  // How far the other side plays by its cards: 1 when its calls are all
  // backed by hands that make them, 0 when they tell nothing of its hand.
  double Trust() const;
  // The share of hands in which the other side has called, weighed toward
  // one hand in four before much is seen.
  double CallRate() const;

 private:
  void CloseHand();

  // The chances that a call is backed by a strong hand beyond what chance
  // gives, from 0 to 1 in tenths, weighed by what has been seen (logs).
  std::array<double, 11> log_likelihood_{};
  std::optional<FairView> call_view_;  // the view that first showed the other side's call
  std::optional<FairView> last_view_;  // the latest view of the same hand
  std::uint64_t hand_key_ = 0;
  int hands_ = 0;         // hands seen to their end
  int called_hands_ = 0;  // of those, hands in which the other side called
};

}  // namespace zimbral
