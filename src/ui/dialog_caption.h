// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A dialog's own caption where no window manager draws one. A Wayland
// compositor such as weston leaves the title bars to its clients, and Qt's
// Wayland plugin then draws them itself: minimise, maximise and close buttons
// on every dialog, whatever the dialog asks for, and the caption cut short
// where the buttons begin. There, a game dialog goes without the plugin's
// frame and shows a caption strip of its own across its top: its title,
// whole, and a close button only where the dialog has one on X; a drag on the
// strip moves the dialog. Under X, or where the compositor draws the title
// bars, the dialogs keep the frame their window manager gives them.
#pragma once

class QDialog;

namespace zimbral {

// Whether `dialog`'s title bar would be left to Qt's Wayland plugin: on
// Wayland, with the plugin's frame around the window the dialog belongs to.
bool TitleBarLeftToPlugin(const QDialog& dialog);

// Gives `dialog`, not yet shown, its own caption strip in place of a window
// manager's title bar: the dialog grows by the strip, its content moves down
// beneath it, and it widens until its whole title fits. Does nothing the
// second time.
void DrawOwnCaption(QDialog& dialog);

}  // namespace zimbral
