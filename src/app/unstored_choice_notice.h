// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A choice of the menu (the opponent, the speed of the cards) that could
// not be stored in the settings file holds only until the game ends. The
// player is told so once, in the game's message box over the table and on
// the error output, however many choices follow.
#pragma once

#include <QString>

class QWidget;

namespace zimbral {

class UnstoredChoiceNotice {
 public:
  // Tells over `window` about the settings file at `path`.
  UnstoredChoiceNotice(QWidget& window, QString path);

  // Tells that a choice was not stored, the first time only.
  void Tell();

 private:
  QWidget& window_;
  const QString path_;
  bool told_ = false;
};

}  // namespace zimbral
