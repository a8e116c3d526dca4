// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripted_table.h"

#include <algorithm>

namespace zimbral {
namespace {

constexpr const char* kPlayAgain = "Jogar Novamente?";
constexpr const char* kPassword = "Senha";

std::string CaptionOf(RaiseOffer offer) { return std::string(zimbral::CaptionOf(DialogOf(offer))); }
// Raising an offer is answered with the name of the call that follows it. AnswersOf and
// ScriptedAnswerOf both take the word from here, so what is accepted in a script is also
// recognised as a raise.
std::string RaiseWordOf(RaiseOffer offer) { return CallWord(NextCall(CallOf(offer))); }

std::string HandText(const Hand& hand) {
  std::string text;
  for (const HandCard& card : hand) text += (text.empty() ? "" : " ") + FaceName(card.card);
  return text;
}

// "message: TEXT" or "plain: TEXT".
std::string MessageLine(const Message& message) {
  // The storage handed to TextOf ends with this function, so the text is copied into the returned
  // string before that.
  MessageText room;
  return std::string(IsPlain(message.id) ? "plain: " : "message: ")
      .append(TextOf(message, room));
}

Action Answer(ActionKind kind) { return Action::Of(kind); }

}  // namespace

// The words that may answer a dialog, or nothing when there is no such dialog, which is how
// ParseAnswer tells a dialog name from other text. A word added here also needs its meaning in
// ScriptedAnswerOf or ShownAnswerOf, where an unlisted word falls to the last case.
std::optional<std::vector<std::string>> AnswersOf(const std::string& dialog) {
  for (RaiseOffer offer : {RaiseOffer::Truco, RaiseOffer::Seis, RaiseOffer::Nove}) {
    if (dialog == CaptionOf(offer)) return {{"Venha", RaiseWordOf(offer), "Correr", "Esc", "Close"}};
  }
  if (dialog == kPlayAgain) return {{"Sim", "Nao", "Enter", "Esc"}};
  if (dialog == kPassword) return {{"password", "cancel"}};
  if (dialog == "Manilhas") return {{"Continuar", "Enter", "Esc"}};
  if (dialog == "Sobre") return {{"Enter", "Esc"}};
  return std::nullopt;
}

ScriptedTable::ScriptedTable(std::ostream& trace, DealSource& deals, Player& computer,
                             const PasswordChecker& reveal_password)
    : trace_(trace), reveal_password_(reveal_password), driver_(computer, deals) {}

// Like Act and Step, it settles the dialogs that the step opened before it returns, so the next
// command of a script does not start inside one.
void ScriptedTable::Start() {
  driver_.RunStep(RuleStep::Start, 0, 0, *this);
  AnswerDialogs();
}

void ScriptedTable::Act(Action action) {
  driver_.Act(action, *this);
  AnswerDialogs();
}

void ScriptedTable::Show(const ShowCommand& command) {
  // When the driver declines to show it, no answer is taken from the queue.
  if (!driver_.Show(command, *this)) return;
  const Event shown = ShownBy(command);
  // Only a dialog waits for an answer; anything else is finished once shown.
  if (shown.kind != EventKind::DialogOpened) return;
  const auto [word, answer] = ShownAnswerOf(shown.dialog);
  trace_ << "dialog: " << zimbral::CaptionOf(shown.dialog) << " -> " << word << '\n';
  driver_.CloseShown(answer, *this);
  AnswerDialogs();
}

void ScriptedTable::Step(RuleStep step, int a, int b) {
  driver_.RunStep(step, a, b, *this);
  AnswerDialogs();
}

// Keys reach the table only while the player is at it.
void ScriptedTable::Key(zimbral::Key key, Modifiers modifiers) {
  if (!driver_.AtPlayerTurn()) return;
  // The key becomes a command that is tried as the reveal, then as something to show, then as a
  // move. A key that maps to none of these does nothing.
  const TableCommand command = MapKey(key, modifiers, State());
  if (command == TableCommand::RevealHand) return Reveal();
  if (const std::optional<ShowCommand> shown = ShowCommandOf(command)) return Show(*shown);
  if (const std::optional<Action> action = RuleActionOf(command)) Act(*action);
}

void ScriptedTable::Menu(int item) {
  if (driver_.AtPlayerTurn()) ChooseBackDesign(driver_.MutableLooks(), State(), item);
}

// The typed text never reaches the trace.
void ScriptedTable::Reveal() {
  if (RevealNeedsPassword(driver_.Looks())) {
    // Reported before the answer is taken, so expectations of a "showing" see the table while the
    // password is being asked for.
    Showing(std::string("ask: ") + kPassword);
    const auto answer = TakeAnswer(kPassword);
    const bool given = answer && answer->word == "password";
    trace_ << "ask: " << kPassword << " -> " << (given ? "given" : "cancel") << '\n';
    // The test of given must come first, since answer may be empty. A cancelled prompt, or one
    // without a queued answer, ends in the same message as a wrong password, and the hand is not
    // turned over.
    if (!given || !reveal_password_.Accepts(answer->text)) {
      const std::string line = MessageLine({MessageId::WrongPassword});
      Showing(line);
      trace_ << line << '\n';
      return;
    }
  }
  TurnComputerHandOver(driver_.MutableLooks(), State());
}

void ScriptedTable::Happened(const Event& event, const Table& table) {
  switch (event.kind) {
    case EventKind::HandDealt: {
      const TableState& s = table.State();
      // The player's cards come first, then the computer's, then the vira, the same order in which
      // the "deal" command names them.
      trace_ << "deal: " << HandText(s.hands[Seat::South]) << " | "
             << HandText(s.hands[Seat::North]) << " | vira " << FaceName(s.vira) << '\n';
      break;
    }
    case EventKind::MessageShown: {
      const std::string line = MessageLine(event.message);
      // An unseen message is traced but not reported to the watcher, so a "showing" does not match
      // it.
      if (event.unseen) {
        trace_ << "unseen " << line << '\n';
        break;
      }
      Showing(line);
      trace_ << line << '\n';
      break;
    }
    case EventKind::DialogOpened: {
      // The score dialog takes its text even when it is not shown.
      if (event.dialog == DialogId::PlayAgain) score_text_ = kPlayAgain;
      const std::string line = std::string("dialog: ").append(zimbral::CaptionOf(event.dialog));
      if (event.unseen) {
        trace_ << "unseen " << line << '\n';
      } else {
        // No trace line yet: a dialog that shows is traced together with its answer, by
        // AnswerDialogs or Show.
        Showing(line);
      }
      break;
    }
    case EventKind::ProgramEnds: trace_ << "quit\n"; break;
    default: break;
  }
}

// An answer can open a further dialog, as when a raise is raised again, so the pending decision is
// read anew after each one until none is in a dialog.
void ScriptedTable::AnswerDialogs() {
  for (Decision decision = driver_.Rules().Pending(); decision.InDialog();
       decision = driver_.Rules().Pending()) {
    const auto answer = ScriptedAnswerOf(decision);
    if (answer) {
      const std::string_view caption = zimbral::CaptionOf(DialogOf(decision));
      trace_ << "dialog: " << caption << " -> " << answer->first << '\n';
    }
    // Without an answer, Dismiss is sent in its place. For a raise or play-again dialog,
    // TakeAnswer has by then noted the failure, at which Runner stops after the command.
    driver_.Act(answer ? answer->second : Answer(ActionKind::Dismiss), *this);
  }
}

std::optional<std::pair<std::string, Action>> ScriptedTable::ScriptedAnswerOf(
    const Decision& decision) {
  switch (decision.kind) {
    case DecisionKind::RaiseOffered: {
      const auto answer = TakeAnswer(CaptionOf(decision.offer));
      if (!answer) return std::nullopt;
      const std::string& word = answer->word;
      // "Close" has no test of its own and falls through to Dismiss, while "Esc" quits.
      const ActionKind kind = word == "Venha"                       ? ActionKind::Accept
                              : word == RaiseWordOf(decision.offer) ? ActionKind::Raise
                              : word == "Correr"                    ? ActionKind::Refuse
                              : word == "Esc"                       ? ActionKind::Quit
                                                                    : ActionKind::Dismiss;
      return std::make_pair(word, Answer(kind));
    }
    case DecisionKind::PlayAgain: {
      const auto answer = TakeAnswer(kPlayAgain);
      if (!answer) return std::nullopt;
      // Declining clears the text that Happened stored when the dialog opened; the other answers
      // leave it.
      if (answer->word == "Nao") score_text_.clear();
      // Both "Sim" and "Enter" end up as Accept.
      const ActionKind kind = answer->word == "Nao"   ? ActionKind::Refuse
                              : answer->word == "Esc" ? ActionKind::Quit
                                                      : ActionKind::Accept;
      return std::make_pair(answer->word, Answer(kind));
    }
    default: return std::nullopt;
  }
}

// The manilhas and about dialogs close by their button or Enter unless the
// script says otherwise.
std::pair<std::string, ActionKind> ScriptedTable::ShownAnswerOf(DialogId dialog) {
  if (dialog == DialogId::Manilhas) {
    const auto answer = TakeOptionalAnswer("Manilhas");
    const std::string word = answer ? answer->word : "Continuar";
    // "Esc" quits here, whereas in the about dialog below it merely dismisses, like "Enter".
    return {word, word == "Esc" ? ActionKind::Quit : ActionKind::Dismiss};
  }
  const auto answer = TakeOptionalAnswer("Sobre");
  return {answer ? answer->word : "Enter", ActionKind::Dismiss};
}

std::optional<ScriptedAnswer> ScriptedTable::TakeAnswer(const std::string& dialog) {
  if (auto answer = TakeOptionalAnswer(dialog)) return answer;
  // Only the first failure is kept, since further dialogs of the same command may fail just
  // because of it.
  if (failure_.empty()) {
    failure_ = "no fitting answer queued for the dialog " + dialog;
    if (!answers_.empty()) {
      failure_ += " (the next answer, \"" + answers_.front().word + "\" of line " +
                  std::to_string(answers_.front().line) + ", does not fit it)";
    }
  }
  return std::nullopt;
}

// Looks at the head of the queue alone, so answers are used strictly in script order. A head that
// does not fit stays queued: "Sobre: Esc" is passed over by the manilhas dialog, although "Esc"
// would fit there. The dialog must be one that AnswersOf knows.
std::optional<ScriptedAnswer> ScriptedTable::TakeOptionalAnswer(const std::string& dialog) {
  const std::vector<std::string> fitting = *AnswersOf(dialog);
  // The improviser steps in only when the queue is empty; a queued answer that does not fit is not
  // replaced by an improvised one.
  if (answers_.empty() && improviser_) return improviser_(fitting);
  if (answers_.empty()) return std::nullopt;
  const ScriptedAnswer& head = answers_.front();
  const bool fits = std::find(fitting.begin(), fitting.end(), head.word) != fitting.end();
  if (!fits || (!head.dialog.empty() && head.dialog != dialog)) return std::nullopt;
  // Copied before the pop, because head refers into the queue and would dangle after it.
  ScriptedAnswer answer = head;
  answers_.pop_front();
  return answer;
}

void ScriptedTable::Showing(const std::string& what) {
  if (watcher_) watcher_(what);
}

}  // namespace zimbral
