// A view that answers from a script and writes every event as a trace line.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/table_view.h"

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

class ScriptedView final : public TableView {
 public:
  // Picks an answer among the words that fit a dialog, for a view that
  // improvises once its queue is empty.
  using Improviser = std::function<ScriptedAnswer(const std::vector<std::string>& fitting)>;
  // Hears of each message and dialog as it shows: "message: TEXT",
  // "plain: TEXT", "dialog: CAPTION", "ask: CAPTION".
  using Watcher = std::function<void(const std::string& what)>;

  explicit ScriptedView(std::ostream& trace) : trace_(trace) {}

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

  void ShowMessageBox(std::string_view text) override;
  void ShowPlainMessage(std::string_view text) override;
  std::optional<std::string> AskSecret(const std::string& caption,
                                       const std::string& prompt) override;
  Answer AskPlayAgain() override;
  Answer AskRaise(RaiseOffer offer) override;
  Answer ShowManilhas(const std::array<Card, 4>& manilhas) override;
  void ShowAbout() override;
  void EndProgram() override;
  void Changed(const TableState&) override {}
  void HandDealt(const TableState& state) override;
  void Unseen(std::string_view what) override;

 private:
  // Takes the head answer if it fits the dialog; else records a failure.
  std::optional<ScriptedAnswer> TakeAnswer(const std::string& dialog);
  // Takes the head answer only if it fits the dialog.
  std::optional<ScriptedAnswer> TakeOptionalAnswer(const std::string& dialog);
  void Showing(const std::string& what);
  void Dialog(const std::string& caption, const std::string& answer);

  std::ostream& trace_;
  std::deque<ScriptedAnswer> answers_;
  std::string failure_;
  std::string score_text_;
  Improviser improviser_;
  Watcher watcher_;
};

}  // namespace zimbral
