#include "presentation/key_map.h"

namespace zimbral {
namespace {

TableCommand PlayIfHeld(const TableState& state, int k) {
  if (!state.HandAt(Side::User, k).held) return TableCommand::None;
  return static_cast<TableCommand>(static_cast<int>(TableCommand::PlayCard1) + k - 1);
}

TableCommand ShortcutWithoutModifiers(Key key, const TableState& state) {
  switch (key) {
    case Key::F2: return PlayIfHeld(state, 1);
    case Key::F3: return PlayIfHeld(state, 2);
    case Key::F4: return PlayIfHeld(state, 3);
    case Key::F6: return TableCommand::ShowAbout;
    case Key::F7: return state.stake.user_may_call ? TableCommand::CallTruco : TableCommand::None;
    case Key::F8: return state.user_may_run ? TableCommand::Run : TableCommand::None;
    default: return TableCommand::None;
  }
}

}  // namespace

TableCommand MapKey(Key key, Modifiers modifiers, const TableState& state) {
  switch (key) {
    case Key::F1: return TableCommand::ShowHelp;
    case Key::Menu: return TableCommand::OpenMenu;
    case Key::F10:
      return modifiers.shift && !modifiers.ctrl && !modifiers.alt ? TableCommand::OpenMenu
                                                                  : TableCommand::None;
    case Key::F5: return TableCommand::ShowManilhas;
    case Key::F9: return TableCommand::RevealHand;
    case Key::F12: return TableCommand::ToggleRaises;
    case Key::Escape: return TableCommand::Quit;
    case Key::Other: return TableCommand::None;
    default: return modifiers.Any() ? TableCommand::None : ShortcutWithoutModifiers(key, state);
  }
}

std::optional<Action> RuleActionOf(TableCommand command) {
  switch (command) {
    case TableCommand::PlayCard1: return Action::Card(1);
    case TableCommand::PlayCard2: return Action::Card(2);
    case TableCommand::PlayCard3: return Action::Card(3);
    case TableCommand::ShowManilhas: return Action::Of(ActionKind::ShowManilhas);
    case TableCommand::ShowAbout: return Action::Of(ActionKind::ShowAbout);
    case TableCommand::CallTruco: return Action::Of(ActionKind::CallTruco);
    case TableCommand::Run: return Action::Of(ActionKind::Run);
    case TableCommand::ToggleRaises: return Action::Of(ActionKind::ToggleRaises);
    case TableCommand::Quit: return Action::Of(ActionKind::Close);
    case TableCommand::ShowHelp:
    case TableCommand::OpenMenu:
    case TableCommand::RevealHand:
    case TableCommand::None: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace zimbral
