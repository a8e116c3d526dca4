// The manilhas dialog: the four manilhas of the hand, strongest on the left,
// each in its captioned box. Made once and shown again whenever asked for;
// "&Continuar" or Enter closes it, Esc asks the program to end.
#pragma once

#include <QDialog>

#include "game/table_state.h"

class QKeyEvent;

namespace zimbral {

class CardWidget;

class ManilhasDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 491;
  static constexpr int kHeight = 205;
  static constexpr int kLeft = 203;  // screen position, not centred
  static constexpr int kTop = 291;

  explicit ManilhasDialog(QWidget* parent = nullptr);

  // Shows the four cards of state.Manilha and returns once the dialog is
  // closed; Esc sets state.QuitRequested and nothing else.
  void Run(TableState& state);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum Answer { Closed = QDialog::Rejected, Quit };

  void Display(const Manilhas& manilhas);

  CardWidget* gato_;
  CardWidget* copa_;
  CardWidget* espa_;
  CardWidget* mole_;
};

}  // namespace zimbral
