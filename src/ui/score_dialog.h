// The score dialog: shows TentosText in big green letters. Asked
// "Jogar Novamente?" it offers "&Sim" and "&Não"; for any other text it offers
// "&Continuar". "&Não" empties TentosText; "&Sim", "&Continuar" and Enter
// leave it as it is; Esc asks the program to end. Made once and reused.
#pragma once

#include <QDialog>
#include <QString>

#include "game/table_state.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace zimbral {

class ScoreDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 357;
  static constexpr int kHeight = 103;

  explicit ScoreDialog(QWidget* parent = nullptr);

  // Shows state.TentosText with the buttons that fit it, runs modally and
  // writes the answer into `state`.
  void Run(TableState& state);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum Answer { NoAnswer = QDialog::Rejected, KeepText, ClearText, Quit };

  // Sets the label and the buttons for `text` and focuses the first button shown.
  void ShowFormFor(const QString& text);
  static void WriteAnswer(Answer answer, TableState& state);

  QLabel* text_;
  QPushButton* proceed_;
  QPushButton* yes_;
  QPushButton* no_;
};

}  // namespace zimbral
