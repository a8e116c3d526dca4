// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the game's dialogs open: modal over the window they belong to (the
// table), which takes no clicks or keys until the dialog closes, while the
// rest of the program, the notification-area icon above all, still answers:
// a player who minimised the table with a dialog open can bring both back.
// Nothing waits for a dialog: its answer arrives once it has closed. Where
// Qt's Wayland plugin would draw its title bar, and wherever the dialog has
// no button in its title bar, a dialog shows its own caption instead
// (dialog_caption.h).
#pragma once

#include <functional>

#include "game/action.h"

class QDialog;

namespace zimbral {

// How a dialog the rules opened was answered.
using Answered = std::function<void(ActionKind answer)>;

// Opens `dialog` modal over its parent window and returns at once;
// `closed` hears its result once it has closed.
void OpenModal(QDialog& dialog, std::function<void(int result)> closed);

// The same for a dialog made for one showing: it is destroyed once closed.
void OpenModalOnce(QDialog* dialog, std::function<void(int result)> closed);

}  // namespace zimbral
