// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's message box: every game message is shown in it, so they all
// look alike. Caption "Atenção", the warning icon, the text ("|" starts a new
// line) and one "&OK" button; Enter, Esc, "&OK" and the close button all close
// it. Each message gets a window of its own, destroyed when it closes.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

namespace zimbral {

class MessageBox : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMargin = 14;
  static constexpr int kButtonWidth = 75;
  static constexpr int kButtonHeight = 25;

  explicit MessageBox(const QString& text, QWidget* parent = nullptr);

  // Shows `text`; `closed` hears once the player has closed the box,
  // whichever way. A screen reader reads `description` after the text.
  static void Show(QWidget* parent, const QString& text, std::function<void()> closed,
                   const QString& description = {});
};

}  // namespace zimbral
