/*
 * Answers the game's dialogs from a queue and writes what the player would have seen to the trace.
 * A dialog first tells the watcher that it shows, then tries the head of the queue, and turns the
 * word it gets into the Answer the game goes on with. Where an answer is required and none fits, a
 * failure is recorded for the runner to stop on; the manilhas and about dialogs fall back to a
 * default instead.
 */
#include "scripted_view.h"

#include <algorithm>

namespace zimbral {
namespace {

constexpr const char* kPlayAgain = "Jogar Novamente?";

struct RaiseWords {
  const char* caption;
  const char* raise;
};

// The raise word of one offer is the caption of the next, so "Seis" raises in the dialog "Truco"
// and is also the name of a dialog.
RaiseWords WordsOf(RaiseOffer offer) {
  switch (offer) {
    case RaiseOffer::Truco: return {"Truco", "Seis"};
    case RaiseOffer::Seis: return {"Seis", "Nove"};
    case RaiseOffer::Nove: return {"Nove", "Doze"};
  }
  // Reached only by a value outside the three offers.
  return {"Truco", "Seis"};
}

std::string HandText(const Hand& hand) {
  std::string text;
  for (const HandCard& card : hand) text += (text.empty() ? "" : " ") + FaceName(card.card);
  return text;
}

}  // namespace

// Gives nothing for a name that is no dialog. The scenario parser relies on that to tell a dialog
// name before a colon from ordinary text.
std::optional<std::vector<std::string>> AnswersOf(const std::string& dialog) {
  for (RaiseOffer offer : {RaiseOffer::Truco, RaiseOffer::Seis, RaiseOffer::Nove}) {
    const RaiseWords words = WordsOf(offer);
    if (dialog == words.caption) return {{"Venha", words.raise, "Correr", "Esc", "Close"}};
  }
  if (dialog == kPlayAgain) return {{"Sim", "Nao", "Enter", "Esc"}};
  if (dialog == "Senha") return {{"password", "cancel"}};
  if (dialog == "Manilhas") return {{"Continuar", "Enter", "Esc"}};
  if (dialog == "Sobre") return {{"Enter", "Esc"}};
  return std::nullopt;
}

std::optional<ScriptedAnswer> ScriptedView::TakeAnswer(const std::string& dialog) {
  if (auto answer = TakeOptionalAnswer(dialog)) return answer;
  // Only the first failure is kept, so dialogs that open later in the same event cannot hide where
  // the trouble began.
  if (failure_.empty()) {
    failure_ = "no fitting answer queued for the dialog " + dialog;
    if (!answers_.empty()) {
      failure_ += " (the next answer, \"" + answers_.front().word + "\" of line " +
                  std::to_string(answers_.front().line) + ", does not fit it)";
    }
  }
  return std::nullopt;
}

std::optional<ScriptedAnswer> ScriptedView::TakeOptionalAnswer(const std::string& dialog) {
  // The dialog must be one that AnswersOf knows, since the result is used without a test.
  const std::vector<std::string> fitting = *AnswersOf(dialog);
  // The improviser is asked only when the queue is empty; queued answers come first, even when the
  // head does not fit.
  if (answers_.empty() && improviser_) return improviser_(fitting);
  if (answers_.empty()) return std::nullopt;
  const ScriptedAnswer& head = answers_.front();
  const bool fits = std::find(fitting.begin(), fitting.end(), head.word) != fitting.end();
  // Only the head is tried, and a misfit stays queued, so answers are taken strictly in the order
  // of the script.
  if (!fits || (!head.dialog.empty() && head.dialog != dialog)) return std::nullopt;
  // Copied before the pop, which destroys the element that head refers to.
  ScriptedAnswer answer = head;
  answers_.pop_front();
  return answer;
}

void ScriptedView::Showing(const std::string& what) {
  if (watcher_) watcher_(what);
}

void ScriptedView::Dialog(const std::string& caption, const std::string& answer) {
  trace_ << "dialog: " << caption << " -> " << answer << '\n';
}

void ScriptedView::ShowMessageBox(std::string_view text) {
  Showing(std::string("message: ").append(text));
  trace_ << "message: " << text << '\n';
}

void ScriptedView::ShowPlainMessage(std::string_view text) {
  Showing(std::string("plain: ").append(text));
  trace_ << "plain: " << text << '\n';
}

// The typed text never reaches the trace.
std::optional<std::string> ScriptedView::AskSecret(const std::string& caption, const std::string&) {
  Showing("ask: " + caption);
  const auto answer = TakeAnswer(caption);
  const bool given = answer && answer->word == "password";
  trace_ << "ask: " << caption << " -> " << (given ? "given" : "cancel") << '\n';
  if (!given) return std::nullopt;
  return answer->text;
}

Answer ScriptedView::AskPlayAgain() {
  // Set before the watcher is told, so an expectation checked while the dialog shows already finds
  // this text.
  score_text_ = kPlayAgain;
  Showing(std::string("dialog: ") + kPlayAgain);
  const auto answer = TakeAnswer(kPlayAgain);
  if (!answer) return Answer::Closed;
  Dialog(kPlayAgain, answer->word);
  // Only "Nao" clears the score text; the other answers leave the question in it.
  if (answer->word == "Nao") {
    score_text_.clear();
    return Answer::Run;
  }
  return answer->word == "Esc" ? Answer::Quit : Answer::Accept;
}

Answer ScriptedView::AskRaise(RaiseOffer offer) {
  const RaiseWords words = WordsOf(offer);
  Showing(std::string("dialog: ") + words.caption);
  const auto answer = TakeAnswer(words.caption);
  if (!answer) return Answer::Closed;
  Dialog(words.caption, answer->word);
  if (answer->word == "Venha") return Answer::Accept;
  if (answer->word == words.raise) return Answer::Raise;
  if (answer->word == "Correr") return Answer::Run;
  if (answer->word == "Esc") return Answer::Quit;
  // Of the words that fit, only "Close" comes this far.
  return Answer::Closed;
}

// The manilhas and about dialogs close by their button or Enter unless the
// script says otherwise.
Answer ScriptedView::ShowManilhas(const std::array<Card, 4>&) {
  Showing("dialog: Manilhas");
  const auto answer = TakeOptionalAnswer("Manilhas");
  const std::string word = answer ? answer->word : "Continuar";
  Dialog("Manilhas", word);
  return word == "Esc" ? Answer::Quit : Answer::Closed;
}

void ScriptedView::ShowAbout() {
  Showing("dialog: Sobre");
  const auto answer = TakeOptionalAnswer("Sobre");
  Dialog("Sobre", answer ? answer->word : "Enter");
}

void ScriptedView::EndProgram() { trace_ << "quit\n"; }

void ScriptedView::HandDealt(const TableState& s) {
  trace_ << "deal: " << HandText(s.hands[Side::User]) << " | " << HandText(s.hands[Side::Computer])
         << " | vira " << FaceName(s.vira) << '\n';
}

// The score dialog takes its text even when it is not shown.
void ScriptedView::Unseen(std::string_view what) {
  // Nothing is asked here, so the queue is left alone and the watcher is not called.
  if (what == std::string("dialog: ") + kPlayAgain) score_text_ = kPlayAgain;
  trace_ << "unseen " << what << '\n';
}

}  // namespace zimbral
