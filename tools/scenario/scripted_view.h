// A view that answers from a script and writes every event as a trace line.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "game/table_view.h"

namespace zimbral {

struct ScriptedAnswer {
  std::string word;  // "Venha", "Sim", "password", "cancel", ...
  std::string text;  // the typed text of a password answer
  int line = 0;      // where the answer was queued
};

class ScriptedView final : public TableView {
 public:
  // Picks an answer among the words that fit a dialog, for a view that
  // improvises once its queue is empty.
  using Improviser = std::function<ScriptedAnswer(std::initializer_list<const char*> fitting)>;

  explicit ScriptedView(std::ostream& trace) : trace_(trace) {}

  void SetImproviser(Improviser improviser) { improviser_ = std::move(improviser); }
  void Queue(ScriptedAnswer answer) { answers_.push_back(std::move(answer)); }
  // Why the script could not go on (a dialog with no fitting answer queued);
  // empty while all is well.
  const std::string& Failure() const { return failure_; }

  void ShowMessageBox(const std::string& text) override;
  void ShowPlainMessage(const std::string& text) override;
  std::optional<std::string> AskSecret(const std::string& caption,
                                       const std::string& prompt) override;
  void ShowScoreDialog(TableState& state) override;
  void ShowRaiseDialog(RaiseOffer offer, TableState& state) override;
  void ShowManilhas(TableState& state) override;
  void ShowAbout() override;
  void EndProgram() override;
  void Changed(const TableState&) override {}
  void HandDealt(const TableState& state) override;
  void Unseen(const std::string& what) override;

 private:
  // Takes the head answer if it is one of `fitting`; else records a failure.
  std::optional<ScriptedAnswer> TakeAnswer(const std::string& dialog,
                                           std::initializer_list<const char*> fitting);
  // Takes the head answer only if it is one of `fitting`.
  std::optional<ScriptedAnswer> TakeOptionalAnswer(std::initializer_list<const char*> fitting);
  void Dialog(const std::string& caption, const std::string& answer);

  std::ostream& trace_;
  std::deque<ScriptedAnswer> answers_;
  std::string failure_;
  Improviser improviser_;
};

}  // namespace zimbral
