// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table played from a script: the player's inputs come from the
// script, the dialogs are answered from a queue of scripted answers, and
// every message, dialog and deal is written as a trace line.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "presentation/key_map.h"
#include "presentation/password_checker.h"
#include "presentation/table_driver.h"

namespace zimbral {

// The words that answer the dialog of this caption ("Truco", "Seis", "Nove",
// "Jogar Novamente?", "Manilhas", "Sobre", "Senha"); nothing for a caption
// that is no dialog's.
std::optional<std::vector<std::string>> AnswersOf(const std::string& dialog);

struct ScriptedAnswer {
  std::string word;    // "Venha", "Sim", "password", "cancel", ...
  std::string text;    // the typed text of a password answer
  int line = 0;        // where the answer was queued
  std::string dialog;  // the one dialog it is for; empty: the first it fits
};

class ScriptedTable final : private EventSink {
 public:
  // Picks an answer among the words that fit a dialog, for a script that
  // improvises once its queue is empty.
  using Improviser = std::function<ScriptedAnswer(const std::vector<std::string>& fitting)>;
  // Hears of each message and dialog as it shows: "message: TEXT",
  // "plain: TEXT", "dialog: CAPTION", "ask: CAPTION".
  using Watcher = std::function<void(const std::string& what)>;

  // The deals, the computer and the password's checker outlive the table.
  ScriptedTable(std::ostream& trace, DealSource& deals, Player& computer,
                const PasswordChecker& reveal_password);

  const TableDriver& Driver() const { return driver_; }
  TableDriver& Driver() { return driver_; }
  const TableState& State() const { return driver_.State(); }
  // Direct access for tests and the runner, which set up situations.
  TableState& MutableState() { return driver_.MutableRules().MutableState(); }

  // ---- The player's inputs; each runs to the player's next decision,
  // every dialog on the way answered from the queue.
  // The table first shows, or shows again: a new game.
  void Start();
  // A click, a button or a table command.
  void Act(Action action);
  // A click or key that only shows something; the dialog it opens is
  // answered from the queue.
  void Show(const ShowCommand& command);
  void Key(zimbral::Key key, Modifiers modifiers);
  // An item of the back-design menu.
  void Menu(int item);
  // A step of the rules started by name.
  void Step(RuleStep step, int a = 0, int b = 0);

  // ---- The script.
  void SetImproviser(Improviser improviser) { improviser_ = std::move(improviser); }
  void SetWatcher(Watcher watcher) { watcher_ = std::move(watcher); }
  void Queue(ScriptedAnswer answer) { answers_.push_back(std::move(answer)); }
  // The first queued answer no dialog has taken, if any.
  const ScriptedAnswer* Untaken() const { return answers_.empty() ? nullptr : &answers_.front(); }
  // Why the script could not go on (a dialog with no fitting answer queued);
  // empty while all is well.
  const std::string& Failure() const { return failure_; }
  // The text the score dialog holds: "Jogar Novamente?" once it has asked,
  // empty before and after "Não".
  const std::string& ScoreText() const { return score_text_; }

 private:
  void Happened(const Event& event, const Table& table) override;
  // Answers every dialog the table waits in, one after another.
  void AnswerDialogs();
  // The answer the script gives the dialog the table waits in: its word,
  // and the action it stands for; nothing when no fitting answer waits.
  std::optional<std::pair<std::string, Action>> ScriptedAnswerOf(const Decision& decision);
  // The answer the script gives the manilhas or the about dialog: its word,
  // and whether it is Esc.
  std::pair<std::string, ActionKind> ShownAnswerOf(DialogId dialog);
  // F9: the computer's hand turns over, after the password when it is down.
  void Reveal();
  // Takes the head answer if it fits the dialog; else records a failure.
  std::optional<ScriptedAnswer> TakeAnswer(const std::string& dialog);
  // Takes the head answer only if it fits the dialog.
  std::optional<ScriptedAnswer> TakeOptionalAnswer(const std::string& dialog);
  void Showing(const std::string& what);

  std::ostream& trace_;
  const PasswordChecker& reveal_password_;
  TableDriver driver_;
  std::deque<ScriptedAnswer> answers_;
  std::string failure_;
  std::string score_text_;
  Improviser improviser_;
  Watcher watcher_;
};

}  // namespace zimbral
