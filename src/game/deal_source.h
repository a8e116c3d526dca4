// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the cards of each hand come from. The program deals at random;
// tests and scenarios give the cards directly.
#pragma once

#include <array>

#include "game/card.h"
#include "game/random_source.h"

namespace zimbral {

// The seven cards of a hand.
struct Deal {
  std::array<Card, 3> south;
  std::array<Card, 3> north;
  Card vira;
};

class DealSource {
 public:
  virtual ~DealSource() = default;
  virtual Deal Next() = 0;
  // The about dialog builds a card view, and building one seeds the random
  // deals again from the clock.
  virtual void Reseed() = 0;
};

// The same seven cards for every hand: for a position set up by hand.
class SameDeal final : public DealSource {
 public:
  explicit SameDeal(const Deal& deal) : deal_(deal) {}
  Deal Next() override { return deal_; }
  void Reseed() override {}

 private:
  Deal deal_;
};

// Each card drawn from the random source, the suit first (0 Hearts, 1 Clubs,
// 2 Spades, 3 Diamonds), then the rank 1..13; a card is drawn again while it
// is an 8, 9 or 10 or repeats a card dealt before it in this hand. The player's
// three are drawn first, then the computer's three, then the vira.
class RandomDeals final : public DealSource {
 public:
  explicit RandomDeals(RandomSource& random) : random_(random) {}
  Deal Next() override;
  void Reseed() override { random_.SeedFromClock(); }

 private:
  RandomSource& random_;
};

// Random deals from a generator seeded by the clock: the program's deals.
class ClockDeals final : public DealSource {
 public:
  Deal Next() override { return deals_.Next(); }
  void Reseed() override { deals_.Reseed(); }

 private:
  SeededRandom random_;
  RandomDeals deals_{random_};
};

}  // namespace zimbral
