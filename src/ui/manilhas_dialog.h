// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The manilhas dialog: the four manilhas of the hand, strongest on the left,
// each in its captioned box. Made once and shown again whenever asked for;
// "&Continuar" or Enter closes it, Esc asks the program to end.
#pragma once

#include <QDialog>

#include <array>

#include "game/card.h"
#include "ui/modal_run.h"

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

  // Shows the four manilhas, strongest first; `answered` hears Dismiss once
  // the dialog is closed, or Quit for Esc.
  void Show(const std::array<Card, 4>& manilhas, Answered answered);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum Button { Closed = QDialog::Rejected, Quit };

  CardWidget* gato_;
  CardWidget* copa_;
  CardWidget* espa_;
  CardWidget* mole_;
};

}  // namespace zimbral
