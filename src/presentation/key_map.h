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

// A key of the table as the player presses it, and what it does.
struct TableKey {
  Key key;
  const char* written;  // as a key sequence is written: "F2", "Shift+F10", "Esc"
  const char* does;     // in Portuguese, for the help
};
inline constexpr std::array<TableKey, 13> kTableKeys{{
    {Key::F1, "F1", "abre \"Como jogar\", estas regras"},
    {Key::F2, "F2", "joga a sua primeira carta"},
    {Key::F3, "F3", "joga a sua segunda carta"},
    {Key::F4, "F4", "joga a sua terceira carta"},
    {Key::F5, "F5", "mostra as manilhas da mão"},
    {Key::F6, "F6", "abre \"Sobre\""},
    {Key::F7, "F7", "pede truco, ou aumenta para seis ou nove"},
    {Key::F8, "F8", "corre: entrega a mão ao computador"},
    {Key::F9, "F9", "mostra ou esconde as cartas do computador, com a senha"},
    {Key::F12, "F12", "liga ou desliga os pedidos de truco do computador"},
    {Key::Menu, "Menu", "abre o menu da mesa: a velocidade das cartas e \"Como jogar\""},
    {Key::F10, "Shift+F10", "abre o menu da mesa, como a tecla Menu"},
    {Key::Escape, "Esc", "fecha o jogo"},
}};

// F1 opens the help with any modifiers; the menu opens with the Menu key or
// Shift+F10. F2..F8 act only without Shift, Ctrl and Alt and only while what they do
// is open to the user (a card still held, a call or running allowed); F5 opens the
// manilhas with any modifiers; F9, F12 and Esc ignore modifiers.
TableCommand MapKey(Key key, Modifiers modifiers, const TableState& state);

// The rules' action a command stands for; nothing for the reveal command,
// which only turns cards over, and for no command.
std::optional<Action> RuleActionOf(TableCommand command);

}  // namespace zimbral
