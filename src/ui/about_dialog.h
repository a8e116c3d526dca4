// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The about dialog: a card, the game's name and version, who made it and
// where to find them. Enter and Esc close it; it never ends the program.
#pragma once

#include <QDialog>
#include <functional>

class QKeyEvent;

namespace zimbral {

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 350;
  static constexpr int kHeight = 140;

  explicit AboutDialog(QWidget* parent = nullptr);

  // Makes the dialog and opens it; `closed` hears once it has closed, and
  // the dialog is destroyed.
  static void Show(QWidget* parent, std::function<void()> closed);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zimbral
