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

  // Who won the game that ends, said beneath the question.
  enum class Winner { Unsaid, Player, Computer };

  explicit ScoreDialog(QWidget* parent = nullptr);

  // Asks "Jogar Novamente?" with "&Sim" and "&Não", saying who won the game;
  // `answered` hears the player's answer: Accept, Refuse ("&Não"), Quit
  // (Esc) or Dismiss.
  void AskPlayAgain(Answered answered, Winner winner = Winner::Unsaid);
  // Shows any other `text` with "&Continuar"; `answered` hears Accept, Quit
  // (Esc) or Dismiss.
  void Tell(const QString& text, Answered answered);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum Button { NoAnswer = QDialog::Rejected, KeepText, ClearText, Quit };

  void Ask(const QString& text, bool asks_play_again, Winner winner, Answered answered);
  // Sets the labels and the buttons for the form and focuses the first
  // button shown.
  void ShowFormFor(const QString& text, bool asks_play_again, Winner winner);

  QLabel* text_;
  QLabel* winner_;
  QPushButton* proceed_;
  QPushButton* yes_;
  QPushButton* no_;
};

}  // namespace zimbral
