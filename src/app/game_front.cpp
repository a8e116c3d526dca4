// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_front.h"

#include <QApplication>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/activation_token.h"
#include "ui/wayland_session.h"

namespace zimbral {
namespace {

// How long the desktop has to make the game active before it is mapped anew.
constexpr int kActivationWaitMs = 250;

bool BelongsTo(const QWidget* window, const QWidget* table) {
  for (const QWidget* owner = window->parentWidget(); owner; owner = owner->parentWidget()) {
    if (owner == table) return true;
  }
  return false;
}

// The windows open over `table`, the modal one the game waits on last.
QList<QWidget*> OpenDialogsOf(const QWidget* table) {
  QList<QWidget*> dialogs;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && BelongsTo(window, table)) dialogs << window;
  }
  // With no modal window the pointer is null, which the list never holds, so the order stays as it
  // was.
  if (QWidget* waited_on = QApplication::activeModalWidget(); dialogs.removeOne(waited_on)) {
    dialogs << waited_on;
  }
  return dialogs;
}

void RestoreAndRaise(QWidget* window) {
  // Clears only the minimised flag, so a maximised window stays maximised.
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
}

// A compositor that cannot be asked to activate a window (it knows no
// activation tokens) still gives the focus to a window that is mapped anew,
// and puts the windows that belong to it above it.
void MapAgainUnlessActive(QWidget* table) {
  if (QGuiApplication::focusWindow() || !table->isVisible()) return;
  table->hide();
  table->show();
}

}  // namespace

void BringGameToFront(QWidget* table, const QString& activation_token) {
  RestoreAndRaise(table);
  QWidget* front = table;
  for (QWidget* dialog : OpenDialogsOf(table)) {
    RestoreAndRaise(dialog);
    front = dialog;
  }
  RequestActivation(front->windowHandle(), activation_token);
  if (OnWayland()) {
    QTimer::singleShot(kActivationWaitMs, table, [table] { MapAgainUnlessActive(table); });
  }
}

void MinimiseDialogsOf(QWidget* table) {
  for (QWidget* dialog : OpenDialogsOf(table)) dialog->showMinimized();
}

}  // namespace zimbral
