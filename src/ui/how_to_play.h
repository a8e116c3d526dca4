// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Como jogar": the rules of the game in short sections, with card pictures
// the table's own card views draw, and the keys of the table. It scrolls
// when small, assistive technology reads every part, and Esc closes it.
#pragma once

#include <QDialog>

namespace zimbral {

class HowToPlay : public QDialog {
  Q_OBJECT

 public:
  explicit HowToPlay(QWidget* parent = nullptr);

  // The text of the rules and of the keys, as the window shows it.
  QString Text() const;
};

}  // namespace zimbral
