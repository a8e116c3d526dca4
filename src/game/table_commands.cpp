// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's own commands: the dialogs it opens, the markers' messages, the
// computer's raises switched off and on, and closing.
#include "game/rules_in_motion.h"

namespace zimbral {

void RulesInMotion::TableCommand(Action action) {
  switch (action.kind) {
    case ActionKind::PeekComputerCard: Say({MessageId::DoNotPeek}); break;
    case ActionKind::ClickMarker:
      Say({action.side == Side::Computer ? MessageId::ComputerWonRound : MessageId::PlayerWonRound,
           Side::User, action.index});
      break;
    case ActionKind::ToggleRaises:
      s_.raises_off = !s_.raises_off;
      Say({s_.raises_off ? MessageId::RaisesOff : MessageId::RaisesOn});
      break;
    case ActionKind::Close: RequestQuit(); break;
    default: break;
  }
}

// f.arg: the dialog, the manilhas or the about dialog; nothing follows it.
void RulesInMotion::ShowDialog(Frame& f) {
  if (f.at == 1) return Finish();
  const auto dialog = static_cast<DialogId>(f.arg);
  const DecisionKind kind =
      dialog == DialogId::Manilhas ? DecisionKind::Manilhas : DecisionKind::About;
  OpenDialog(f, 1, dialog, {kind});
}

}  // namespace zimbral
