// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The underlined letter of a button caption ("&Correr") pressed alone or with
// Alt, as the game's dialogs accept it while one of their buttons has the
// focus. Alt with the letter is the button's own shortcut while the dialog is
// the active window; it reaches the dialog as a key only where it is not, as
// under a window manager whose focus follows the pointer: there the dialog
// takes the keys typed over it but the toolkit, never told of the focus, has
// no active window to match shortcuts in.
#pragma once

class QKeyEvent;
class QWidget;

namespace zimbral {

// Clicks the visible, enabled button of `window` whose underlined letter is
// the key of `event`, provided a button has the focus and no Ctrl or Meta is
// held. Returns whether a button was pressed.
bool PressButtonOfLetter(QWidget* window, const QKeyEvent* event);

}  // namespace zimbral
