// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table: both hands, the vira, the three rounds of the hand, the stake
// and the score. The windows display it; the rules and the computer read it.
#pragma once

#include <array>

#include "game/card.h"
#include "game/seat.h"
#include "game/stake_ladder.h"

namespace zimbral {

// A card in a hand: which card, its strength in this hand, and whether the
// side still holds it. A played card has strength 0.
struct HandCard {
  Card card;
  int strength = 0;
  bool held = true;

  friend bool operator==(const HandCard&, const HandCard&) = default;
};

using Hand = std::array<HandCard, 3>;

enum class RoundResult : unsigned char { Open, North, South, Tie };

// One of the three rounds of a hand.
struct Round {
  PerSeat<Card> card;    // the card each side put on the table
  PerSeat<bool> played;  // whether that card lies on the table now
  PerSeat<bool> marked;  // whether the side's "won this round" marker shows
  RoundResult result = RoundResult::Open;

  friend bool operator==(const Round&, const Round&) = default;
};

// The lowest and highest score a side can hold: the game ends past 11, and
// one hand pays at most 12.
inline constexpr int kMinScore = 0;
inline constexpr int kMaxScore = 23;

struct TableState {
  // The hand.
  PerSeat<Hand> hands;
  Card vira;
  std::array<Round, 3> rounds{};
  int round_number = 1;  // the round being played, 1..3
  // The strength of the card each side put on the table in this round, 0
  // before it has.
  PerSeat<int> table_strength{};
  bool north_led_round = false;
  bool north_led_hand = false;
  bool north_opened_hand = false;     // the computer began this hand in its turn
  bool hand_closed = false;           // a hand ended inside the computer's turn
  bool raises_off = false;            // the computer neither calls nor raises

  StakeLadder stake;
  bool south_may_run = true;

  // The game.
  PerSeat<int> score{};
  PerSeat<int> score_shown{};  // what the score labels show
  bool started = false;        // the first hand has been dealt
  // The program has been asked to end: the step under way runs to its end
  // without showing anything more, then the program exits.
  bool quit_requested = false;

  Round& CurrentRound() { return rounds[static_cast<std::size_t>(round_number - 1)]; }
  const Round& CurrentRound() const { return rounds[static_cast<std::size_t>(round_number - 1)]; }
  // Round 1..3.
  Round& RoundAt(int number) { return rounds[static_cast<std::size_t>(number - 1)]; }
  const Round& RoundAt(int number) const { return rounds[static_cast<std::size_t>(number - 1)]; }
  // Hand card 1..3 of a side.
  HandCard& HandAt(Seat side, int k) { return hands[side][static_cast<std::size_t>(k - 1)]; }
  const HandCard& HandAt(Seat side, int k) const {
    return hands[side][static_cast<std::size_t>(k - 1)];
  }
  // The side holds all three of its cards.
  bool HoldsAll(Seat side) const;
  // The side holds at least one card.
  bool HoldsAny(Seat side) const;

  friend bool operator==(const TableState&, const TableState&) = default;
};

}  // namespace zimbral
