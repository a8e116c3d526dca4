// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/unstored_choice_notice.h"

#include <utility>

#include "app/shell_warning.h"
#include "ui/message_box.h"

namespace zimbral {

// Tells of a failed save once per object, since the flag lives in it. The window is held by
// reference and must outlive the last call of Tell.
UnstoredChoiceNotice::UnstoredChoiceNotice(QWidget& window, QString path)
    : window_(window), path_(std::move(path)) {}

void UnstoredChoiceNotice::Tell() {
  if (told_) return;
  // Set before the box goes up, so a call that comes while it is open returns at once.
  told_ = true;
  WarnOnErrorOutput(
      QStringLiteral("cannot store the choice in %1; it holds until the game ends").arg(path_));
  MessageBox::Show(&window_,
                   QStringLiteral("Não foi possível guardar a escolha em|%1.|"
                                  "Ela vale até o jogo ser fechado.")
                       .arg(path_),
                   [] {});
}

}  // namespace zimbral
