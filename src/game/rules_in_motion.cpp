// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The machinery of a step: starting it, resuming the innermost step under
// way, moving between steps, waiting for decisions and telling events.
#include "game/rules_in_motion.h"

namespace zimbral {

// Runs the rules as a stack of frames kept in the table, so that a step can stop for a decision
// and go on in a later call. A frame names its procedure and, in `at`, the point where it goes on.
// Begin comes first and either stores the answer for the waiting frame or starts a new step; Run
// then resumes the top frame until one waits or the stack is empty. Procedures move on through
// Invoke, GoTo and Finish.
void RulesInMotion::Begin(Action action) {
  if (!table_.frames_.empty()) {
    table_.answer_ = action;
    // The quit is noted before Run resumes the waiting frame, so messages from then on are marked
    // unseen and dialogs count as dismissed.
    if (table_.pending_.InDialog() && action.kind == ActionKind::Quit) RequestQuit();
    return;
  }
  switch (action.kind) {
    case ActionKind::Start: table_.frames_.push({Procedure::Start}); break;
    case ActionKind::PlayCard: table_.frames_.push({Procedure::PlayCard, 0, action.index}); break;
    case ActionKind::CallTruco: table_.frames_.push({Procedure::CallTruco}); break;
    case ActionKind::Run: table_.frames_.push({Procedure::Run}); break;
    default: TableCommand(action); break;
  }
}

void RulesInMotion::Begin(RuleStep step, int a, int b) {
  const auto side = [](int code) { return code == 0 ? Seat::North : Seat::South; };
  const auto round = static_cast<std::uint8_t>(a);
  switch (step) {
    case RuleStep::Start: table_.frames_.push({Procedure::Start}); break;
    case RuleStep::DealNewHand: table_.frames_.push({Procedure::DealNewHand}); break;
    case RuleStep::FinishRound: table_.frames_.push({Procedure::FinishRound}); break;
    case RuleStep::NorthTurn: table_.frames_.push({Procedure::NorthTurn, 0, round}); break;
    case RuleStep::NorthOpensHand:
      table_.frames_.push({Procedure::NorthOpensHand, 0, round});
      break;
    // The two award steps take effect here and push no frame, so the Run that follows has nothing
    // to resume. Their `a` is a side code: 0 is North, any other value South.
    case RuleStep::AwardStake: AwardStake(side(a)); break;
    case RuleStep::AwardPoints: AwardPoints(side(a), b); break;
  }
}

void RulesInMotion::Run() {
  waiting_ = false;
  while (!waiting_ && !table_.frames_.empty()) Resume(table_.frames_.top());
}

void RulesInMotion::Resume(Frame& f) {
  switch (f.procedure) {
    case Procedure::Start: StartGame(f); break;
    case Procedure::DealNewHand: DealNewHand(f); break;
    case Procedure::PlayCard: PlayCard(f); break;
    case Procedure::FinishRound: FinishRound(f); break;
    case Procedure::GoOnAfterRound: GoOnAfterRound(f); break;
    case Procedure::EndHand: EndHand(f); break;
    case Procedure::DealAndPassLead: DealAndPassLead(f); break;
    case Procedure::NorthTurn: NorthTurn(f); break;
    case Procedure::NorthOpensHand: NorthOpensHand(f); break;
    case Procedure::MakeOffer: MakeOffer(f); break;
    case Procedure::LeadCard: LeadCard(f); break;
    case Procedure::RefuseElevenPointHand: RefuseElevenPointHand(f); break;
    case Procedure::EarlyClose: EarlyClose(f); break;
    case Procedure::CallTruco: CallTruco(f); break;
    case Procedure::Run: Run(f); break;
  }
}

// The callee runs at once, and the caller resumes from the loop once it has
// finished; GoTo runs the next step at once in the caller's place.
void RulesInMotion::Invoke(Frame& f, std::uint8_t then, Frame callee) {
  // The return point is set first, since the callee may wait or finish within this call.
  // GoOnAfterRound, for one, invokes NorthTurn with `then` 1 and later resumes at 1 to call
  // AfterNorthTurn.
  f.at = then;
  table_.frames_.push(callee);
  Resume(table_.frames_.top());
}

void RulesInMotion::GoTo(Frame next) {
  // The caller's frame is overwritten, so PlayCard, FinishRound and GoOnAfterRound follow each
  // other in one stack place, and a caller must not use its old frame values afterwards.
  table_.frames_.top() = next;
  Resume(table_.frames_.top());
}

void RulesInMotion::Finish() { table_.frames_.pop(); }

void RulesInMotion::AskNorth(Frame& f, std::uint8_t then, Decision decision) {
  f.at = then;
  table_.pending_ = decision;
  waiting_ = true;
}

void RulesInMotion::OpenDialog(Frame& f, std::uint8_t then, DialogId dialog, Decision decision) {
  f.at = then;
  Event opened{EventKind::DialogOpened};
  opened.dialog = dialog;
  opened.decision = decision;
  opened.unseen = s_.quit_requested;
  Tell(opened);
  // No wait is set on this path, so the loop in Run resumes the same frame at `then`, with Dismiss
  // as the stored answer.
  if (s_.quit_requested) {
    table_.answer_ = Action::Of(ActionKind::Dismiss);
    return;
  }
  table_.pending_ = decision;
  waiting_ = true;
}

void RulesInMotion::Tell(const Event& event) { events_.Happened(event, table_); }

void RulesInMotion::TellAnswered(Seat caller, Call call, CallAnswer answer) {
  Event answered{EventKind::StakeChanged, caller};
  answered.call = call;
  answered.answer = answer;
  Tell(answered);
}

void RulesInMotion::Say(Message message) {
  Event said{EventKind::MessageShown};
  said.message = message;
  said.unseen = s_.quit_requested;
  Tell(said);
}

// The step under way runs to its end without showing anything more; the
// program is told once.
void RulesInMotion::RequestQuit() {
  s_.quit_requested = true;
  // The flag lives in the table, so a second request tells nothing, even under a later action.
  if (table_.end_told_) return;
  table_.end_told_ = true;
  Tell(Event(EventKind::ProgramEnds));
}

}  // namespace zimbral
