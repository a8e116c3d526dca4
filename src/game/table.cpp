// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/table.h"

#include <algorithm>

#include "game/rules_in_motion.h"

namespace zimbral {
namespace {

// Decides which actions are open at the pending decision and lets only those start or resume the
// rules. IsLegal is the one judge: LegalActions filters a fixed candidate list through it, and
// Apply asks it before changing anything. The rules object lives for a single call, while the
// frames, the pending decision and the answer stay in the table, so a step that waits goes on at a
// later Apply.
bool IsHandCard(int k) { return k >= 1 && k <= 3; }

// The player's table while it waits: a held card, a call the button offers,
// running while allowed, and the commands that are always open.
bool OpenAtPlayerTurn(const TableState& s, Action a) {
  switch (a.kind) {
    case ActionKind::PlayCard: return IsHandCard(a.index) && s.HandAt(Seat::South, a.index).held;
    case ActionKind::CallTruco: return s.stake.south_may_call && s.stake.offered != Call::Doze;
    case ActionKind::Run: return s.south_may_run;
    case ActionKind::ToggleRaises:
    case ActionKind::Close: return true;
    default: return false;
  }
}

// A card of the computer's that the rules may play: one it holds, which its
// strength tells (a played card's strength is 0).
bool NorthMayPlay(const TableState& s, Action a) {
  // The index is tested first, so HandAt is asked only for cards 1 to 3.
  return a.kind == ActionKind::PlayCard && IsHandCard(a.index) &&
         s.HandAt(Seat::North, a.index).strength > 0;
}

// Each kind takes one bit, so its number must stay below 32; kinds numbered 0 and 3, for example,
// give 1 + 8 = 9.
constexpr std::uint32_t KindsOf(std::initializer_list<ActionKind> kinds) {
  std::uint32_t set = 0;
  for (ActionKind kind : kinds) set |= 1u << static_cast<unsigned>(kind);
  return set;
}

constexpr bool OneOf(ActionKind kind, std::uint32_t kinds) {
  return (kinds >> static_cast<unsigned>(kind)) & 1u;
}

// Every action a decision could take, before the table's state says which
// are open.
void Candidates(DecisionKind kind, ActionList& out) {
  using enum ActionKind;
  // The order counts, because the referee replaces an answer that is not open with the first open
  // action: Accept comes before Refuse when North hears a call, and the lowest card still held
  // comes first. An action missing here is not listed even if IsLegal allows it.
  switch (kind) {
    case DecisionKind::SouthTurn:
      for (int k = 1; k <= 3; ++k) out.Add(Action::Card(k));
      for (ActionKind command : {CallTruco, Run, ToggleRaises, Close}) out.Add(Action::Of(command));
      break;
    case DecisionKind::NorthLeads:
    case DecisionKind::NorthAnswers:
      for (int k = 1; k <= 3; ++k) out.Add(Action::Card(k));
      break;
    default:
      for (ActionKind answer : {Start, Accept, Raise, Refuse, Pass, Dismiss, Quit, Close}) {
        out.Add(Action::Of(answer));
      }
      break;
  }
}

}  // namespace

bool ActionList::Contains(Action action) const {
  return std::find(begin(), end(), action) != end();
}

bool Table::IsLegal(Action a) const {
  using enum ActionKind;
  switch (Pending().kind) {
    case DecisionKind::NotStarted: return OneOf(a.kind, KindsOf({Start, Close}));
    case DecisionKind::SouthTurn: return OpenAtPlayerTurn(state_, a);
    case DecisionKind::RaiseOffered:
      return OneOf(a.kind, KindsOf({Accept, Raise, Refuse, Dismiss, Quit}));
    case DecisionKind::PlayAgain: return OneOf(a.kind, KindsOf({Accept, Refuse, Dismiss, Quit}));
    case DecisionKind::NorthLeads:
    case DecisionKind::NorthAnswers: return NorthMayPlay(state_, a);
    case DecisionKind::NorthHearsCall:
    case DecisionKind::NorthElevenHand: return OneOf(a.kind, KindsOf({Accept, Refuse}));
    case DecisionKind::NorthMayOffer: return OneOf(a.kind, KindsOf({Raise, Pass}));
    case DecisionKind::Over: return false;
  }
  return false;
}

void Table::LegalActions(ActionList& out) const {
  ActionList candidates;
  Candidates(Pending().kind, candidates);
  out.Clear();
  for (const Action& action : candidates) {
    if (IsLegal(action)) out.Add(action);
  }
}

bool Table::Apply(Action action, DealSource& deals, EventSink& events) {
  if (!IsLegal(action)) return false;
  RulesInMotion rules(*this, deals, events);
  rules.Begin(action);
  rules.Run();
  return true;
}

void Table::RunStep(RuleStep step, int a, int b, DealSource& deals, EventSink& events) {
  // Frames still on the stack mean a step is waiting for its decision; a named step pushed on top
  // would come between that step and its answer, so nothing is done.
  if (!frames_.empty()) return;
  RulesInMotion rules(*this, deals, events);
  rules.Begin(step, a, b);
  rules.Run();
}

Decision Table::AtRest() const {
  // Quitting is tested first, so that a started game that was quit reads as over and not as the
  // player's turn.
  if (state_.quit_requested) return {DecisionKind::Over};
  if (!state_.started) return {DecisionKind::NotStarted};
  return {DecisionKind::SouthTurn};
}

}  // namespace zimbral
