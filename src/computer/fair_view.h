// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What one side may know of the table at its decision: its own cards, the
// vira, the cards on the table, the rounds, the stake, the scores and the
// decision itself. The other side's hidden cards are blanked when the view
// is made, so a player deciding from a view cannot read them: there is
// nothing left to read.
//
// A view can still be played forward: `WithUnseen` gives a table in which
// the blanked cards are replaced by cards the caller chose (a guess at the
// other side's hand), with every step of the rules under way kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "game/action.h"
#include "game/player.h"
#include "game/table.h"

namespace zimbral {

// Where a hidden card of the other side lies.
struct HiddenPlace {
  int hand_card = 0;   // the hand card 1..3 of the other side
  bool on_table = false;  // the card lies face down on the table in round 1
};

class FairView {
 public:
  // The view of `seat` at the decision `table` waits for.
  FairView(const Table& table, Seat seat);

  Seat OwnSeat() const { return seat_; }
  Seat Other() const { return Opposite(seat_); }
  const Decision& Pending() const { return pending_; }
  // The actions open to the seat now: for the player's seat only the cards,
  // the calls, running and the answers to a dialog, none of the table's
  // commands.
  const ActionList& Choices() const { return choices_; }

  // The table as the seat sees it. The other side's hidden cards read as
  // a blank card of strength 0 that the side still holds.
  const TableState& Seen() const { return seen_.State(); }
  // The seat's hand card 1..3.
  const HandCard& Own(int k) const { return Seen().HandAt(seat_, k); }
  // The strength of the card each side put on the table in the current
  // round, 0 before it has or while it lies face down.
  int OwnTableStrength() const { return Seen().table_strength[seat_]; }
  int OtherTableStrength() const { return Seen().table_strength[Other()]; }
  int OwnScore() const { return Seen().score[seat_]; }
  int OtherScore() const { return Seen().score[Other()]; }
  // Who took round 1..3, from the seat's side: +1 the seat, -1 the other,
  // 0 a tie or open.
  int RoundWonBy(int round) const;
  bool RoundOpen(int round) const;
  // The highest call `side` has made in this hand as the stake ladder
  // shows it, the call it makes now included; none while it has called
  // nothing.
  std::optional<Call> HighestCallBy(Seat side) const;

  // The cards the other side may hold: the deck less the seat's own hand,
  // the vira and every card seen on the table in this hand. Worked out
  // when first asked for: most views, those of the playouts, never ask.
  std::span<const Card> Unseen() const;
  // The places of the other side's hidden cards.
  std::span<const HiddenPlace> Hidden() const { return {hidden_.data(), hidden_count_}; }
  // The table with `cards` (one for each hidden place, in order) in the
  // hidden places.
  Table WithUnseen(std::span<const Card> cards) const;

  // A digest of everything the view holds: equal views hash equal.
  std::uint64_t Hash() const;

 private:
  void BlankHiddenCards();
  void GatherUnseen() const;

  Seat seat_;
  Decision pending_;
  ActionList choices_;
  Table seen_;
  std::array<HiddenPlace, 3> hidden_{};
  std::size_t hidden_count_ = 0;
  mutable bool unseen_known_ = false;
  mutable std::array<Card, 40> unseen_{};
  mutable std::size_t unseen_count_ = 0;
};

// A computer that decides from a fair view only: it never gets the table.
// The same player can take the player's seat: it then sees the table from
// the player's side.
// A player that sees only what its seat may know, from either seat. In the
// player's seat it always plays again at the end of a game.
class FairComputer : public Player {
 public:
  Action Decide(const Table& table) final;

 protected:
  virtual Action DecideFair(const FairView& view) = 0;
};

}  // namespace zimbral
