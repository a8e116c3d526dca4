// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialog in which the player answers the computer's call of truco or its
// raise to six or nine: "&Venha" accepts, the raise button raises once more,
// "&Correr" runs; Esc asks the program to end.
#pragma once

#include <QDialog>

#include "game/decision.h"
#include "ui/modal_run.h"

class QKeyEvent;

namespace zimbral {

class RaiseDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 229;
  static constexpr int kHeight = 100;

  // How the dialog was closed, its result. Closing it any other way than by
  // its buttons or Esc gives NoAnswer.
  enum Button { NoAnswer = QDialog::Rejected, Venha, Raise, Correr, Quit };

  explicit RaiseDialog(RaiseOffer offer, QWidget* parent = nullptr);

  // Opens a dialog for `offer`; `answered` hears the player's answer:
  // Accept, Raise, Refuse ("Correr"), Quit (Esc) or Dismiss.
  static void Ask(QWidget* parent, RaiseOffer offer, Answered answered);
  static ActionKind AnswerOf(int result);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zimbral
