// What the game needs of the screen. The table window implements it; tests
// and the scenario runner implement it with scripts.
//
// Every operation is modal: it returns only when the user has closed what it
// showed. Dialogs report back by writing fields of the table state before
// they return; a dialog closed without an answer writes nothing. A dialog
// that ends the program (Esc in the manilhas, play-again and raise dialogs)
// sets TableState::QuitRequested and writes nothing else.
#pragma once

#include <optional>
#include <string>

#include "game/table_state.h"

namespace zimbral {

// The computer's three raise offers, each with its own dialog.
enum class RaiseOffer { Truco, Seis, Nove };

class TableView {
 public:
  virtual ~TableView() = default;

  // The game's message box ("Atenção"): shows `text` ("|" starts a new line).
  virtual void ShowMessageBox(const std::string& text) = 0;
  // The platform's plain message dialog, captioned with the program's title.
  virtual void ShowPlainMessage(const std::string& text) = 0;
  // The text-input box for a password: the typed text after OK, nothing
  // after Cancel or closing. The typed text is shown as dots.
  virtual std::optional<std::string> AskSecret(const std::string& caption,
                                               const std::string& prompt) = 0;
  // The score dialog, showing state.TentosText; "&Não" empties it.
  virtual void ShowScoreDialog(TableState& state) = 0;
  // A raise dialog: Venha, the raise or Correr writes its one field.
  virtual void ShowRaiseDialog(RaiseOffer offer, TableState& state) = 0;
  // The manilhas dialog, showing state.Manilha.
  virtual void ShowManilhas(TableState& state) = 0;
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
  virtual void Unseen(const std::string& /*what*/) {}
};

}  // namespace zimbral
