// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One guessed hand played to its end: the searcher's moves are chosen by the
// caller or by the heuristic, the other side's by the heuristic with slips,
// and the scores are read when the hand is over.
#pragma once

#include <random>

#include "game/seat.h"
#include "game/table.h"

namespace zimbral {

// Notes the scores as the next hand is dealt.
class HandEnd final : public EventSink {
 public:
  void Happened(const Event& event, const Table& table) override;
  bool over = false;
  PerSeat<int> score{};
};

// The hand after the one played out is never looked at: any seven cards do.
class AnyDeal final : public DealSource {
 public:
  Deal Next() override;
  void Reseed() override {}
};

class HandPlay {
 public:
  // `seed` draws the other side's slips; `at_random` is the share of its
  // moves it makes at random rather than by its cards.
  HandPlay(Table table, Seat searcher, unsigned seed, double at_random)
      : table_(std::move(table)), searcher_(searcher), slips_(seed), at_random_(at_random) {}

  // Every move made here is open; should one not be, the hand ends here
  // rather than wait for ever.
  void Apply(Action action);
  // Plays on until the hand ends, the searcher by the heuristic.
  void PlayOut();
  // The scores when the hand ended.
  PerSeat<int> Score() const { return end_.over ? end_.score : table_.State().score; }

 private:
  bool Over() const;
  Seat ToMove() const { return table_.Pending().ForNorth() ? Seat::North : Seat::South; }
  // The other side's move at its decision.
  Action OtherSideChoice();

  Table table_;
  Seat searcher_;
  std::minstd_rand slips_;
  double at_random_;
  HandEnd end_;
  AnyDeal deals_;
  bool stuck_ = false;
};

}  // namespace zimbral
