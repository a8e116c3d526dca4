#include "scripted_view.h"

#include <algorithm>

namespace zimbral {
namespace {

bool Fits(const std::string& word, std::initializer_list<const char*> fitting) {
  return std::any_of(fitting.begin(), fitting.end(),
                     [&](const char* candidate) { return word == candidate; });
}

struct RaiseWords {
  const char* caption;
  const char* raise;
  std::int32_t TableState::*acceptance;
  std::int32_t TableState::*counter_raise;
  int raised_to;
};

RaiseWords WordsOf(RaiseOffer offer) {
  switch (offer) {
    case RaiseOffer::Truco:
      return {"Truco", "Seis", &TableState::TrucoState, &TableState::SeisState, 6};
    case RaiseOffer::Seis:
      return {"Seis", "Nove", &TableState::SeisState, &TableState::NoveState, 9};
    case RaiseOffer::Nove:
      return {"Nove", "Doze", &TableState::NoveState, &TableState::DozeState, 12};
  }
  return {"Truco", "Seis", &TableState::TrucoState, &TableState::SeisState, 6};
}

std::string HandText(const TableState& s, std::array<CardView TableState::*, 3> views) {
  std::string text;
  for (auto view : views) text += (text.empty() ? "" : " ") + (s.*view).FaceName();
  return text;
}

}  // namespace

std::optional<ScriptedAnswer> ScriptedView::TakeAnswer(const std::string& dialog,
                                                       std::initializer_list<const char*> fitting) {
  if (auto answer = TakeOptionalAnswer(fitting)) return answer;
  if (failure_.empty()) {
    failure_ = "no fitting answer queued for the dialog " + dialog;
    if (!answers_.empty()) {
      failure_ += " (the next answer, \"" + answers_.front().word + "\" of line " +
                  std::to_string(answers_.front().line) + ", does not fit it)";
    }
  }
  return std::nullopt;
}

std::optional<ScriptedAnswer> ScriptedView::TakeOptionalAnswer(
    std::initializer_list<const char*> fitting) {
  if (answers_.empty() && improviser_) return improviser_(fitting);
  if (answers_.empty() || !Fits(answers_.front().word, fitting)) return std::nullopt;
  ScriptedAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void ScriptedView::Dialog(const std::string& caption, const std::string& answer) {
  trace_ << "dialog: " << caption << " -> " << answer << '\n';
}

void ScriptedView::ShowMessageBox(const std::string& text) {
  trace_ << "message: " << text << '\n';
}

void ScriptedView::ShowPlainMessage(const std::string& text) {
  trace_ << "plain: " << text << '\n';
}

// The typed text never reaches the trace.
std::optional<std::string> ScriptedView::AskSecret(const std::string& caption, const std::string&) {
  const auto answer = TakeAnswer(caption, {"password", "cancel"});
  const bool given = answer && answer->word == "password";
  trace_ << "ask: " << caption << " -> " << (given ? "given" : "cancel") << '\n';
  if (!given) return std::nullopt;
  return answer->text;
}

void ScriptedView::ShowScoreDialog(TableState& state) {
  const auto answer = TakeAnswer("Jogar Novamente?", {"Sim", "Nao", "Enter", "Esc"});
  if (!answer) return;
  Dialog("Jogar Novamente?", answer->word);
  if (answer->word == "Nao") state.TentosText.clear();
  if (answer->word == "Esc") state.QuitRequested = true;
}

void ScriptedView::ShowRaiseDialog(RaiseOffer offer, TableState& state) {
  const RaiseWords words = WordsOf(offer);
  const auto answer = TakeAnswer(words.caption, {"Venha", words.raise, "Correr", "Esc", "Close"});
  if (!answer) return;
  Dialog(words.caption, answer->word);
  if (answer->word == "Venha") state.*words.acceptance = 1;
  if (answer->word == words.raise) state.*words.counter_raise = words.raised_to;
  if (answer->word == "Correr") state.UserRan = 1;
  if (answer->word == "Esc") state.QuitRequested = true;
}

// The manilhas and about dialogs close by their button or Enter unless the
// script says otherwise.
void ScriptedView::ShowManilhas(TableState& state) {
  const auto answer = TakeOptionalAnswer({"Continuar", "Enter", "Esc"});
  const std::string word = answer ? answer->word : "Continuar";
  Dialog("Manilhas", word);
  if (word == "Esc") state.QuitRequested = true;
}

void ScriptedView::ShowAbout() {
  const auto answer = TakeOptionalAnswer({"Enter", "Esc"});
  Dialog("Sobre", answer ? answer->word : "Enter");
}

void ScriptedView::EndProgram() { trace_ << "quit\n"; }

void ScriptedView::HandDealt(const TableState& s) {
  trace_ << "deal: " << HandText(s, kUserHandViews) << " | " << HandText(s, kCompHandViews)
         << " | vira " << s.Virada.FaceName() << '\n';
}

void ScriptedView::Unseen(const std::string& what) { trace_ << "unseen " << what << '\n'; }

}  // namespace zimbral
