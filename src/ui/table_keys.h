// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys of the table window in the game's terms: F2 to F9, F12 and Esc,
// with Shift, Ctrl and Alt as held.
#pragma once

#include "presentation/key_map.h"

class QKeyEvent;

namespace zimbral {

struct TableKeyPress {
  Key key = Key::Other;
  Modifiers modifiers;
};

// What `event` presses; Key::Other for every key the table has no command for.
TableKeyPress TableKeyOf(const QKeyEvent& event);

}  // namespace zimbral
