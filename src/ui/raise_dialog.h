// The dialog in which the user answers the computer's call of truco or its
// raise to six or nine: "&Venha" accepts, the raise button raises once more,
// "&Correr" runs. The answer is written into the table state as one field;
// Esc answers nothing and asks the program to end.
#pragma once

#include <QDialog>

#include "game/table_state.h"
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
  enum Answer { NoAnswer = QDialog::Rejected, Venha, Raise, Correr, Quit };

  explicit RaiseDialog(RaiseOffer offer, QWidget* parent = nullptr);

  // Makes the dialog for `offer`, runs it modally, writes the answer into
  // `state` and destroys the dialog.
  static void Show(QWidget* parent, RaiseOffer offer, TableState& state);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Writes what `answer` to `offer` means into `state`: one field at most.
  static void WriteAnswer(RaiseOffer offer, Answer answer, TableState& state);
};

}  // namespace zimbral
