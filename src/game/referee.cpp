// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/referee.h"

#include "game/action_text.h"

namespace zimbral {

// Drives a table from one decision to the next. An action from outside or a named step goes in
// first; then a loop asks the player seated for the pending decision, checks the answer and
// applies it, until a step returns false. Outside actions and players' answers share one apply
// routine, which writes to the record, when one is set, and wraps the deal source so that drawn
// deals reach it too.
bool Referee::Act(Table& table, Action action, DealSource& deals, EventSink& events) {
  if (!Apply(table, action, deals, events)) return false;
  PlayOn(table, deals, events);
  return true;
}

void Referee::RunStep(Table& table, RuleStep step, int a, int b, DealSource& deals,
                      EventSink& events) {
  if (!record_) {
    table.RunStep(step, a, b, deals, events);
  } else {
    if (step == RuleStep::Start) record_->NewGame();
    RecordedDeals recorded(deals, *record_);
    table.RunStep(step, a, b, recorded, events);
  }
  PlayOn(table, deals, events);
}

void Referee::PlayOn(Table& table, DealSource& deals, EventSink& events) {
  while (Step(table, deals, events)) {
  }
}

bool Referee::Step(Table& table, DealSource& deals, EventSink& events) {
  const Decision decision = table.Pending();
  if (decision.kind == DecisionKind::Over) return false;
  Player* player = seats_[decision.ToAct()];
  if (!player) return false;
  return Apply(table, Checked(table, player->Decide(table), decision.ToAct()), deals, events);
}

bool Referee::Apply(Table& table, Action action, DealSource& deals, EventSink& events) {
  if (!record_) return table.Apply(action, deals, events);
  // The table tests this again, but a refused action must not reach the record, so the test comes
  // before the writing.
  if (!table.IsLegal(action)) return false;
  // The seat is read before the action is applied, because applying it moves the pending decision
  // on.
  record_->Acted(table.Pending().ToAct(), action);
  RecordedDeals recorded(deals, *record_);
  return table.Apply(action, recorded, events);
}

Action Referee::Checked(const Table& table, Action answer, Seat seat) {
  if (table.IsLegal(answer)) return answer;
  ActionList open;
  table.LegalActions(open);
  ++replaced_;
  // With nothing open the answer goes back unchanged; the table refuses it, Step returns false and
  // PlayOn stops instead of looping.
  const Action instead = open.empty() ? answer : open[0];
  if (!told_[seat]) {
    told_[seat] = true;
    *errors_ << "zimbral: the " << (seat == Seat::North ? "computer's" : "player's")
             << " seat answered \"" << TextOf(answer) << "\" at " << TextOf(table.Pending().kind)
             << ", which is not open; \"" << TextOf(instead)
             << "\" is played instead (told once a seat)\n";
  }
  return instead;
}

}  // namespace zimbral
