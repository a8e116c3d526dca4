// The dialog in which the user answers the computer's call of truco or its
// raise to six or nine: "&Venha" accepts, the raise button raises once more,
// "&Correr" runs; Esc asks the program to end.
#pragma once

#include <QDialog>

#include "game/table_view.h"

class QKeyEvent;

namespace zimbral {

class RaiseDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 229;
  static constexpr int kHeight = 100;

  // How the dialog was closed; exec() returns it. Closing it any other way
  // than by its buttons or Esc gives NoAnswer.
  enum Button { NoAnswer = QDialog::Rejected, Venha, Raise, Correr, Quit };

  explicit RaiseDialog(RaiseOffer offer, QWidget* parent = nullptr);

  // Makes the dialog for `offer`, runs it modally, destroys it and returns
  // the user's answer.
  static Answer Show(QWidget* parent, RaiseOffer offer);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zimbral
