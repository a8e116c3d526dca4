// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's own commands: the computer's raises switched off and on, and
// closing.
#include "game/rules_in_motion.h"

namespace zimbral {

void RulesInMotion::TableCommand(Action action) {
  switch (action.kind) {
    case ActionKind::ToggleRaises:
      s_.raises_off = !s_.raises_off;
      Say({s_.raises_off ? MessageId::RaisesOff : MessageId::RaisesOn});
      break;
    case ActionKind::Close: RequestQuit(); break;
    default: break;
  }
}

}  // namespace zimbral
