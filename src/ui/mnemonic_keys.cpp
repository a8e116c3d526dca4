// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mnemonic_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace zimbral {
namespace {

// The letter after the "&" of a caption, or an empty string.
QString UnderlinedLetter(const QString& caption) {
  const qsizetype amp = caption.indexOf(QLatin1Char('&'));
  // A caption ending in "&" has no letter; "&Correr" gives "C".
  if (amp < 0 || amp + 1 >= caption.size()) return {};
  return caption.mid(amp + 1, 1);
}

// A letter typed alone or with Alt: with Alt it reaches the dialog itself
// only where the toolkit did not take it as the button's shortcut, because
// the window manager left the dialog without the focus it has the keys of.
bool IsLetter(const QKeyEvent* event) {
  return !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
         event->text().size() == 1 && event->text().at(0).isLetter();
}

}  // namespace

bool PressButtonOfLetter(QWidget* window, const QKeyEvent* event) {
  if (!IsLetter(event) || !qobject_cast<QAbstractButton*>(window->focusWidget())) {
    return false;
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || !button->isEnabled()) continue;
    if (UnderlinedLetter(button->text()).compare(event->text(), Qt::CaseInsensitive) == 0) {
      button->click();
      return true;
    }
  }
  return false;
}

}  // namespace zimbral
