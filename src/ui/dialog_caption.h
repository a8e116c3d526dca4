// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's own caption where no window manager draws one. A Wayland
// compositor such as weston leaves the title bars to its clients, and Qt's
// Wayland plugin then draws them itself: minimise, maximise and close buttons
// on every window, whatever the window asks for, and the caption cut short
// where the buttons begin. A click on the table's maximise button there ends
// the program (weston refuses a fixed-size surface in the maximised state).
// So on Wayland the table and the game's dialogs go without the plugin's
// frame and show a caption strip of their own across their top: the title,
// whole, and only the buttons the window has on X, close and minimise; a drag
// on the strip moves the window. Under X the windows keep the frame their
// window manager gives them, but for the dialogs that have no button in
// their title bar at all (the raise offers, the manilhas and the score):
// window managers draw their buttons on those too, so they show their own
// caption, without a button, everywhere.
#pragma once

class QWidget;

namespace zimbral {

// Whether `window`'s title bar would be left to Qt's Wayland plugin: on
// Wayland, for the table, and for a dialog where the window it belongs to
// has no title bar from the compositor either.
bool TitleBarLeftToPlugin(const QWidget& window);

// Gives `window`, not yet shown, its own caption strip in place of a window
// manager's title bar: the window grows by the strip, its content moves down
// beneath it, and it widens until its whole title fits. Does nothing the
// second time.
void DrawOwnCaption(QWidget& window);

// Widens `window`, not yet shown, until its whole title fits in a window
// manager's title bar beside the manager's icon and buttons.
void WidenForFramedCaption(QWidget& window);

}  // namespace zimbral
