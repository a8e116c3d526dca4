// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Bringing the game forward, from the notification area, the taskbar or from
// behind other windows: the table window and every dialog open over it come
// back together, the dialogs above the table, and the dialog the game waits
// on is made active with the focus (the table when none is open), so that
// the player can go on at once with the mouse or the keys.
#pragma once

#include <QString>

class QWidget;

namespace zimbral {

// Restores `table` and its open dialogs, raises them in that order and
// activates the one in front, with the launcher's `activation_token` where
// the desktop asks for one. Under a Wayland compositor that brings no window
// forward on request, the table is mapped anew, which brings it forward.
void BringGameToFront(QWidget* table, const QString& activation_token = {});

// Minimises the dialogs open over `table`, so that they leave the screen
// together with it.
void MinimiseDialogsOf(QWidget* table);

}  // namespace zimbral
