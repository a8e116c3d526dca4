// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a key on the table window does: a pure function of the key, the
// modifiers held and the table state; and the one list of the table's keys,
// with what each does in the player's words, that the help shows and the
// window reads its keys from.
#pragma once

#include <array>
#include <optional>

#include "game/action.h"
#include "game/table_state.h"

namespace zimbral {

enum class Key { F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F12, Escape, Menu, Other };

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool Any() const { return shift || ctrl || alt; }
};

enum class TableCommand {
  None,
  ShowHelp,
  OpenMenu,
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

// Which of Shift, Ctrl and Alt a key may be pressed with.
enum class WithModifiers { Any, None, ShiftOnly };

// A key of the table: how it is written, the command it gives, and what
// that does in the player's words.
struct TableKey {
  Key key;
  const char* written;  // as a key sequence is written: "F2", "Shift+F10", "Esc"
  TableCommand command;
  WithModifiers modifiers;
  const char* does;  // in Portuguese, for the help
};
inline constexpr std::array<TableKey, 13> kTableKeys{{
    {Key::F1, "F1", TableCommand::ShowHelp, WithModifiers::Any,
     "abre \"Como jogar\", estas regras"},
    {Key::F2, "F2", TableCommand::PlayCard1, WithModifiers::None, "joga a sua primeira carta"},
    {Key::F3, "F3", TableCommand::PlayCard2, WithModifiers::None, "joga a sua segunda carta"},
    {Key::F4, "F4", TableCommand::PlayCard3, WithModifiers::None, "joga a sua terceira carta"},
    {Key::F5, "F5", TableCommand::ShowManilhas, WithModifiers::Any, "mostra as manilhas da mão"},
    {Key::F6, "F6", TableCommand::ShowAbout, WithModifiers::None, "abre \"Sobre\""},
    {Key::F7, "F7", TableCommand::CallTruco, WithModifiers::None,
     "pede truco, ou aumenta para seis ou nove"},
    {Key::F8, "F8", TableCommand::Run, WithModifiers::None, "corre: entrega a mão ao computador"},
    {Key::F9, "F9", TableCommand::RevealHand, WithModifiers::Any,
     "mostra ou esconde as cartas do computador, com a senha"},
    {Key::F12, "F12", TableCommand::ToggleRaises, WithModifiers::Any,
     "liga ou desliga os pedidos de truco do computador"},
    {Key::Menu, "Menu", TableCommand::OpenMenu, WithModifiers::Any,
     "abre o menu da mesa: a velocidade das cartas e \"Como jogar\""},
    {Key::F10, "Shift+F10", TableCommand::OpenMenu, WithModifiers::ShiftOnly,
     "abre o menu da mesa, como a tecla Menu"},
    {Key::Escape, "Esc", TableCommand::Quit, WithModifiers::Any, "fecha o jogo"},
}};

// The command of `key` in kTableKeys, when pressed with modifiers it takes
// and while what it does is open to the player: a card still held, a call or
// running allowed.
TableCommand MapKey(Key key, Modifiers modifiers, const TableState& state);

// The rules' action a command stands for; nothing for the commands the
// windows carry out themselves (the help, the menu, the reveal, the manilhas
// and the about dialog) and for no command.
std::optional<Action> RuleActionOf(TableCommand command);

}  // namespace zimbral
