// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program around a table window: the notification-area icon that stands
// in for it while minimised, the running copy's answer to a later start (the
// game brought to the front), and the event loop until the game ends.
#pragma once

class QMenu;
class QWidget;

namespace zimbral {

class OneCopyGuard;

// Shows `table` and runs the game to its end under the shell; `guard` holds
// the first place; `tray_menu`, if any, is the notification-area icon's
// menu. Returns the program's exit status.
int RunGameShell(QWidget& table, OneCopyGuard& guard, QMenu* tray_menu = nullptr);

}  // namespace zimbral
