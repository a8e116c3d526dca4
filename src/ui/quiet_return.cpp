// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/quiet_return.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace zimbral {

QuietReturn::QuietReturn(QWidget* window) : QObject(window), window_(window) { GoFirst(); }

void QuietReturn::GoFirst() { QCoreApplication::instance()->installEventFilter(this); }

bool QuietReturn::IsOwnDialog(QObject* target) const {
  const auto* dialog = qobject_cast<QDialog*>(target);
  return dialog && dialog->parentWidget() && dialog->parentWidget()->window() == window_;
}

bool QuietReturn::eventFilter(QObject* target, QEvent* event) {
  if (event->type() == QEvent::Show && IsOwnDialog(target)) {
    // Not from inside the application's filters, which are being gone
    // through right now.
    QMetaObject::invokeMethod(this, &QuietReturn::GoFirst, Qt::QueuedConnection);
    return false;
  }
  // Marked as the dialog goes: the next one may already be up when the
  // window system activates the table after the last.
  if (event->type() == QEvent::Hide && IsOwnDialog(target)) {
    from_dialog_ = true;
    return false;
  }
  if (target != window_ || event->type() != QEvent::WindowActivate || !event->spontaneous() ||
      !from_dialog_) {
    return false;
  }
  from_dialog_ = false;
  QEvent told_by_the_program(QEvent::WindowActivate);
  QCoreApplication::sendEvent(target, &told_by_the_program);
  return true;
}

}  // namespace zimbral
