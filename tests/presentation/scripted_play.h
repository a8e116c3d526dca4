// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A table to play by hand in tests: deals given in advance, and a computer
// that plays its cards in order and says yes to everything.
#pragma once

#include <deque>

#include "game/deal_source.h"
#include "game/player.h"
#include "game/table.h"

namespace zimbral {

class Deals final : public DealSource {
 public:
  void Rig(const Deal& deal) { queued_.push_back(deal); }
  Deal Next() override {
    Deal next = queued_.empty() ? kPlain : queued_.front();
    if (!queued_.empty()) queued_.pop_front();
    return next;
  }
  void Reseed() override {}

  // Fours and Fives against Sixes, vira Rei: the manilhas are the Aces,
  // which nobody holds.
  static constexpr Deal kPlain{{{{4, Suit::Clubs}, {5, Suit::Clubs}, {6, Suit::Clubs}}},
                               {{{4, Suit::Hearts}, {5, Suit::Hearts}, {6, Suit::Hearts}}},
                               {13, Suit::Spades}};

 private:
  std::deque<Deal> queued_;
};

// Plays its first card held, takes every call and hand at 11, and offers
// truco only when told to.
class ScriptedComputer final : public Player {
 public:
  bool offers_truco = false;

  Action Decide(const Table& table) override {
    switch (table.Pending().kind) {
      case DecisionKind::NorthMayOffer:
        return Action::Of(offers_truco ? ActionKind::Raise : ActionKind::Pass);
      case DecisionKind::NorthLeads:
      case DecisionKind::NorthAnswers:
        for (int k = 1; k <= 3; ++k) {
          if (table.State().HandAt(Seat::North, k).held) return Action::Card(k);
        }
        return Action::Of(ActionKind::Pass);
      default: return Action::Of(ActionKind::Accept);
    }
  }
};

}  // namespace zimbral
