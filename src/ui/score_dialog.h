// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score dialog: shows its text in big green letters. Asked
// "Jogar Novamente?" it offers "&Sim" and "&Não"; telling any other text it offers
// "&Continuar". "&Sim", "&Continuar" and Enter accept, "&Não" runs, Esc asks
// the program to end. Made once and reused.
#pragma once

#include <QDialog>
#include <QString>

#include "game/messages.h"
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

  // Asks "Jogar Novamente?" with "&Sim" and "&Não"; `answered` hears the
  // player's answer: Accept, Refuse ("&Não"), Quit (Esc) or Dismiss.
  void AskPlayAgain(Answered answered);
  // Shows any other `text` with "&Continuar"; `answered` hears Accept, Quit
  // (Esc) or Dismiss.
  void Tell(const QString& text, Answered answered);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum Button { NoAnswer = QDialog::Rejected, KeepText, ClearText, Quit };

  void Ask(const QString& text, bool asks_play_again, Answered answered);
  // Sets the label and the buttons for the form and focuses the first button
  // shown.
  void ShowFormFor(const QString& text, bool asks_play_again);

  QLabel* text_;
  QPushButton* proceed_;
  QPushButton* yes_;
  QPushButton* no_;
};

}  // namespace zimbral
