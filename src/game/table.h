// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules as a value you can step: the table state, the decision it waits
// for, and the steps of the rules still to run once that decision is made.
// Nothing outside the table lives in it: the deals and the events are given
// to each step, and a step never asks anyone: it runs from one action to the
// next decision of either seat, so a copy can be played forward without
// touching the original.
//
//   Table table;
//   table.Apply(Action::Of(ActionKind::Start), deals, events);
//   while (table.Pending().kind != DecisionKind::Over) {
//     const Action action = the choice of whoever sits at table.Pending().ToAct();
//     table.Apply(action, deals, events);  // the events up to the next decision
//   }
//
// The referee (referee.h) runs that loop with the players seated.
#pragma once

#include <array>
#include <cstdint>

#include "game/action.h"
#include "game/deal_source.h"
#include "game/decision.h"
#include "game/events.h"
#include "game/table_state.h"

namespace zimbral {

// The parts of the rules that can wait for a decision halfway, each a frame
// on the table's stack of steps under way.
enum class Procedure : std::uint8_t {
  Start,
  DealNewHand,
  PlayCard,
  FinishRound,
  GoOnAfterRound,
  EndHand,
  DealAndPassLead,
  NorthTurn,
  NorthOpensHand,
  MakeOffer,
  LeadCard,
  RefuseElevenPointHand,
  EarlyClose,
  CallTruco,
  Run,
};

// One step under way: where it goes on, and its arguments.
struct Frame {
  Procedure procedure = Procedure::Start;
  std::uint8_t at = 0;     // where it goes on once resumed
  std::uint8_t round = 0;  // the round it plays, or the card
  std::uint8_t arg = 0;    // its other argument
};

// The steps under way, innermost last. The deepest chain, a run from an
// offer whose new hand the computer opens with an offer run from again, is
// eight deep.
class FrameStack {
 public:
  static constexpr std::size_t kCapacity = 12;
  bool empty() const { return size_ == 0; }
  Frame& top() { return frames_[size_ - 1]; }
  void push(Frame frame) { frames_[size_++] = frame; }
  void pop() { --size_; }

 private:
  std::array<Frame, kCapacity> frames_{};
  std::size_t size_ = 0;
};

// The steps of the rules that tests and scenarios may start by name on a
// table set up by hand, as the rules would start them.
enum class RuleStep : std::uint8_t {
  Start,
  DealNewHand,
  FinishRound,
  NorthTurn,       // leading round `a`
  NorthOpensHand,  // leading round `a`
  AwardStake,      // to side `a` (0 the computer, 1 the player)
  AwardPoints,     // `b` points to side `a`
};

class Table {
 public:
  const TableState& State() const { return state_; }
  // Direct access for tests and the scenario runner, which set up situations.
  TableState& MutableState() { return state_; }

  // The decision the table waits for: the one a step under way waits for,
  // else where the table rests (the player's turn, before the start, over).
  Decision Pending() const { return frames_.empty() ? AtRest() : pending_; }
  // The actions open at that decision.
  void LegalActions(ActionList& out) const;
  bool IsLegal(Action action) const;

  // Runs the rules from `action` to the next decision, telling `events` what
  // happens on the way; deals are drawn from `deals` when a hand is dealt.
  // An action that is not open now does nothing and returns false.
  bool Apply(Action action, DealSource& deals, EventSink& events);

  // Starts one step of the rules from the player's turn and runs it to the
  // next decision, whatever the table looks like: for tests and scenarios.
  void RunStep(RuleStep step, int a, int b, DealSource& deals, EventSink& events);

 private:
  friend class RulesInMotion;

  // Where the table rests with no step under way.
  Decision AtRest() const;

  TableState state_;
  Decision pending_;  // while a step under way waits
  FrameStack frames_;
  Action answer_;          // the answer the innermost step resumes with
  bool returned_ = false;  // what the last offer returned: the hand was closed
  bool end_told_ = false;  // the program was told to end
};

}  // namespace zimbral
