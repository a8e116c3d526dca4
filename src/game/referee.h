// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a table with the players seated at it: whoever must act is asked,
// its answer is checked against the actions open, and applied. An answer
// that is not open is never applied: the referee takes the first open action
// in its place, so no player can stall or corrupt the table, and says so on
// the error output the first time a seat answers so. A seat nobody sits in
// is where the referee stops: the one who sits there (the person at the
// window, a test) acts through `Act`.
//
//   Referee referee;
//   referee.Sit(Seat::North, &computer);
//   referee.Act(table, Action::Of(ActionKind::Start), deals, events);
//   // ... the player's actions through referee.Act(table, action, ...)
#pragma once

#include <iostream>

#include "game/game_record.h"
#include "game/player.h"
#include "game/table.h"

namespace zimbral {

class Referee {
 public:
  // The error output outlives the referee.
  explicit Referee(std::ostream& errors = std::cerr) : errors_(&errors) {}

  // Seats `player` (which outlives its seat) at `seat`; nullptr leaves the
  // seat empty.
  void Sit(Seat seat, Player* player) { seats_[seat] = player; }
  // Writes every action applied and every deal drawn from now on into
  // `record` (which outlives the referee's use of it); nullptr records
  // nothing.
  void Record(GameRecord* record) { record_ = record; }

  // `action` at the decision `table` waits for, when it is open there; then
  // every seated player acts in turn up to a decision of an empty seat or
  // the end. False, doing nothing, for an action that is not open.
  bool Act(Table& table, Action action, DealSource& deals, EventSink& events);
  // A step of the rules started by name (table.h), then played on the same
  // way. The record holds only the start of a game.
  void RunStep(Table& table, RuleStep step, int a, int b, DealSource& deals, EventSink& events);
  // Every seated player acts in turn up to a decision of an empty seat or
  // the end.
  void PlayOn(Table& table, DealSource& deals, EventSink& events);
  // The player seated for the decision `table` waits for acts once; false
  // when that seat is empty or the program has ended.
  bool Step(Table& table, DealSource& deals, EventSink& events);

  // How many answers were not open and were replaced.
  int Replaced() const { return replaced_; }

 private:
  // The answer when it is open, else the first open action.
  Action Checked(const Table& table, Action answer, Seat seat);
  // Applies `action` and records it with the deals it draws.
  bool Apply(Table& table, Action action, DealSource& deals, EventSink& events);

  PerSeat<Player*> seats_{};
  std::ostream* errors_;
  PerSeat<bool> told_{};  // the seat's first answer not open was reported
  int replaced_ = 0;
  GameRecord* record_ = nullptr;
};

}  // namespace zimbral
