// The score dialog: shows its text in big green letters. Asked
// "Jogar Novamente?" it offers "&Sim" and "&Não"; for any other text it offers
// "&Continuar". "&Sim", "&Continuar" and Enter accept, "&Não" runs, Esc asks
// the program to end. Made once and reused.
#pragma once

#include <QDialog>
#include <QString>

#include "ui/modal_run.h"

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

  // Shows `text` with the buttons that fit it; `answered` hears the
  // player's answer: Accept, Refuse ("&Não"), Quit (Esc) or Dismiss.
  void Ask(const QString& text, Answered answered);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum Button { NoAnswer = QDialog::Rejected, KeepText, ClearText, Quit };

  // Sets the label and the buttons for `text` and focuses the first button shown.
  void ShowFormFor(const QString& text);

  QLabel* text_;
  QPushButton* proceed_;
  QPushButton* yes_;
  QPushButton* no_;
};

}  // namespace zimbral
