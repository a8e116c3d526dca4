// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_shell.h"

#include <QApplication>
#include <QWidget>

#include "app/one_copy_guard.h"
#include "app/tray_icon.h"

namespace zimbral {

int RunGameShell(QWidget& table, OneCopyGuard& guard, QMenu* tray_menu) {
  TrayIcon tray(&table, QCoreApplication::applicationName());
  tray.SetMenu(tray_menu);
  // The tray is the connection's context: guard outlives this call, and the connection must end
  // with the local tray that the lambda refers to.
  QObject::connect(&guard, &OneCopyGuard::FrontRequested, &tray,
                   [&tray](const QString& activation_token) { tray.BringWindowBack(activation_token); });
  table.show();
  const int status = QApplication::exec();
  // Runs once the event loop has ended, while the tray still exists.
  tray.Remove();
  return status;
}

}  // namespace zimbral
