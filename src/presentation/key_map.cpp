// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/key_map.h"

namespace zimbral {
namespace {

// Turns a key press into a table command, and a command into an action of the rules. MapKey finds
// the key's entry in kTableKeys, then asks whether the held modifiers fit and whether the table
// state leaves the command open. RuleActionOf translates a command without looking at the state,
// and nothing here changes the table.
bool Takes(WithModifiers rule, Modifiers held) {
  switch (rule) {
    case WithModifiers::Any: return true;
    case WithModifiers::None: return !held.Any();
    case WithModifiers::ShiftOnly: return held.shift && !held.ctrl && !held.alt;
  }
  return false;
}

// The state gates only the cards, the call and running; other commands pass whatever the table
// looks like.
bool OpenToPlayer(TableCommand command, const TableState& state) {
  switch (command) {
    case TableCommand::PlayCard1: return state.HandAt(Seat::South, 1).held;
    case TableCommand::PlayCard2: return state.HandAt(Seat::South, 2).held;
    case TableCommand::PlayCard3: return state.HandAt(Seat::South, 3).held;
    case TableCommand::CallTruco: return state.stake.south_may_call;
    case TableCommand::Run: return state.south_may_run;
    default: return true;
  }
}

}  // namespace

TableCommand MapKey(Key key, Modifiers modifiers, const TableState& state) {
  for (const TableKey& entry : kTableKeys) {
    if (entry.key != key) continue;
    // The first entry with this key decides, and a refusal ends the search: F10 without Shift
    // finds the Shift+F10 entry, fails its modifiers and gives None.
    const bool gives = Takes(entry.modifiers, modifiers) && OpenToPlayer(entry.command, state);
    return gives ? entry.command : TableCommand::None;
  }
  return TableCommand::None;
}

std::optional<Action> RuleActionOf(TableCommand command) {
  switch (command) {
    case TableCommand::PlayCard1: return Action::Card(1);
    case TableCommand::PlayCard2: return Action::Card(2);
    case TableCommand::PlayCard3: return Action::Card(3);
    case TableCommand::CallTruco: return Action::Of(ActionKind::CallTruco);
    case TableCommand::Run: return Action::Of(ActionKind::Run);
    case TableCommand::ToggleRaises: return Action::Of(ActionKind::ToggleRaises);
    case TableCommand::Quit: return Action::Of(ActionKind::Close);
    case TableCommand::ShowHelp:
    case TableCommand::OpenMenu:
    case TableCommand::ShowManilhas:
    case TableCommand::ShowAbout:
    case TableCommand::RevealHand:
    case TableCommand::None: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace zimbral
