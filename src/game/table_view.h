// What the game needs of the screen. The table window implements it; tests
// and the scenario runner implement it with scripts.
//
// Every operation is modal: it returns only when the user has closed what it
// showed. Dialogs return the user's answer; the game alone decides what an
// answer does.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/card.h"
#include "game/table_state.h"

namespace zimbral {

// The computer's three raise offers, each with its own dialog.
enum class RaiseOffer { Truco, Seis, Nove };

// The call an offer makes.
constexpr Call CallOf(RaiseOffer offer) { return static_cast<Call>(static_cast<int>(offer)); }

// How the user closed a dialog. A raise dialog takes every answer; the
// play-again dialog Accept ("Sim"), Run ("Não") and Quit; the manilhas dialog
// Closed and Quit.
enum class Answer {
  Accept,  // "Venha", "Sim"
  Raise,   // the raise the dialog offers
  Run,     // "Correr", "Não"
  Closed,  // closed without an answer
  Quit,    // Esc: the program ends
};

class TableView {
 public:
  virtual ~TableView() = default;

  // The game's message box ("Atenção"): shows `text` ("|" starts a new line).
  virtual void ShowMessageBox(std::string_view text) = 0;
  // The platform's plain message dialog, captioned with the program's title.
  virtual void ShowPlainMessage(std::string_view text) = 0;
  // The text-input box for a password: the typed text after OK, nothing
  // after Cancel or closing. The typed text is shown as dots.
  virtual std::optional<std::string> AskSecret(const std::string& caption,
                                               const std::string& prompt) = 0;
  // The score dialog asking "Jogar Novamente?".
  virtual Answer AskPlayAgain() = 0;
  // A raise dialog.
  virtual Answer AskRaise(RaiseOffer offer) = 0;
  // The manilhas dialog, showing the four manilhas strongest first.
  virtual Answer ShowManilhas(const std::array<Card, 4>& manilhas) = 0;
  // The about dialog; it never ends the program.
  virtual void ShowAbout() = 0;

  // Ask the program to end once the event being handled has returned.
  virtual void EndProgram() = 0;
  // The state changed: repaint.
  virtual void Changed(const TableState& state) = 0;
  // A new hand has been dealt (the state holds its seven cards).
  virtual void HandDealt(const TableState& /*state*/) {}
  // Something the game would have shown, skipped because the program is
  // ending; `what` names it as "message: TEXT", "dialog: Truco", ...
  virtual void Unseen(std::string_view /*what*/) {}
};

}  // namespace zimbral
