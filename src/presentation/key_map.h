// What a key on the table window does: a pure function of the key, the
// modifiers held and the table state.
#pragma once

#include <optional>

#include "game/action.h"
#include "game/table_state.h"

namespace zimbral {

enum class Key { F2, F3, F4, F5, F6, F7, F8, F9, F12, Escape, Other };

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool Any() const { return shift || ctrl || alt; }
};

enum class TableCommand {
  None,
  PlayCard1,
  PlayCard2,
  PlayCard3,
  ShowManilhas,
  ShowAbout,
  CallTruco,
  Run,
  RevealHand,
  ToggleRaises,
  Quit,
};

// F2..F8 act only without Shift, Ctrl and Alt and only while what they do
// is open to the user (a card still held, a call or running allowed); F5 opens the
// manilhas with any modifiers; F9, F12 and Esc ignore modifiers.
TableCommand MapKey(Key key, Modifiers modifiers, const TableState& state);

// The rules' action a command stands for; nothing for the reveal command,
// which only turns cards over, and for no command.
std::optional<Action> RuleActionOf(TableCommand command);

}  // namespace zimbral
