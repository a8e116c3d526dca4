// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What happened at the table, in the order the rules made it happen. Each
// step of the rules reports its events to a sink together with the table as
// it stands right after each one, so a window can show every message over
// the table of its moment and a test can look at the table then.
#pragma once

#include <cstdint>

#include "game/action.h"
#include "game/card.h"
#include "game/decision.h"
#include "game/messages.h"
#include "game/seat.h"
#include "game/stake_ladder.h"
#include "game/table_state.h"

namespace zimbral {

class Table;

enum class EventKind : std::uint8_t {
  GameStarted,     // scores back to 0: the first game or a new one
  HandDealt,       // a new hand's seven cards lie dealt
  NorthTurnBegan,  // the computer starts leading a round or a hand
  CardPlayed,      // `side` put `card` from hand card `slot` on the table in `round`,
                   // maybe face down
  CardTurnedUp,    // the computer's face-down card of `round` turns face up
  RoundsMarked,    // `round` is decided, led by `leader`, taken by `winner`; the markers
                   // show who took the rounds decided so far
  ScoreShown,      // `side`'s score label shows `number`
  StakeChanged,    // `side`'s `call` was answered (`answer`): the stake or the button changed
  MessageShown,    // `message`; unseen once the program is ending
  DialogOpened,    // `dialog`, asking `decision`; unseen once the program is ending
  ProgramEnds,     // the program was asked to end
};

// How a call was answered.
enum class CallAnswer : std::uint8_t {
  Accepted,  // "Venha", or the computer takes it
  Raised,    // the player raised over the computer's call
  Refused,   // "Correr", or the computer runs
};

struct Event {
  explicit Event(EventKind what, Seat who = Seat::South, std::uint8_t in_round = 0)
      : kind(what), side(who), round(in_round) {}

  EventKind kind;
  Seat side = Seat::South;            // the seat that acted, or whose score shows
  std::uint8_t round = 0;             // 1..3
  std::uint8_t slot = 0;              // CardPlayed: the hand card 1..3 the card left
  bool face_down = false;             // CardPlayed
  bool unseen = false;                // MessageShown, DialogOpened: skipped, the program is ending
  Card card;                          // CardPlayed
  int number = 0;                     // ScoreShown
  Message message;                    // MessageShown
  DialogId dialog = DialogId::Truco;  // DialogOpened
  Decision decision;                  // DialogOpened: what the rules' dialog asks
  Seat leader = Seat::South;          // RoundsMarked: who led the round
  RoundResult winner = RoundResult::Open;  // RoundsMarked: who took it
  Call call = Call::Truco;                 // StakeChanged
  CallAnswer answer = CallAnswer::Accepted;  // StakeChanged

  friend bool operator==(const Event&, const Event&) = default;
};

class EventSink {
 public:
  virtual ~EventSink() = default;
  // `table` is the table right after `event`.
  virtual void Happened(const Event& event, const Table& table) = 0;
};

// A sink for drivers that look only at the table between steps.
class NoEvents final : public EventSink {
 public:
  void Happened(const Event&, const Table&) override {}
};

}  // namespace zimbral
