// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A player who acts at random among what the table window lets a player
// do: cards, keys, buttons, markers, the menu and, rarely, closing the
// window, whether or not the rules hold it open now. The table ignores what
// is not open; the fixed-seed digests were taken with exactly these draws.
#pragma once

#include "scripted_table.h"

namespace zimbral {

// `pick(n)` draws a number in 0..n-1.
template <typename Pick>
void RandomInput(ScriptedTable& table, Pick&& pick) {
  const TableState& s = table.State();
  const int roll = pick(100);
  const Modifiers none;
  if (roll < 55) {
    table.Act(Action::Card(1 + pick(3)));
  } else if (roll < 65) {
    table.Key(static_cast<Key>(static_cast<int>(Key::F2) + pick(3)), none);  // F2..F4
  } else if (roll < 72) {
    table.Act(Action::Of(ActionKind::CallTruco));
  } else if (roll < 75) {
    table.Key(Key::F7, Modifiers{pick(2) == 0, false, false});
  } else if (roll < 79) {
    if (s.south_may_run) table.Act(Action::Of(ActionKind::Run));
  } else if (roll < 81) {
    table.Key(Key::F8, none);
  } else if (roll < 84) {
    table.Key(Key::F12, none);
  } else if (roll < 87) {
    table.Key(Key::F9, none);
  } else if (roll < 89) {
    table.Key(Key::F5, none);
  } else if (roll < 90) {
    table.Show(ShowCommand::Of(ShowKind::About));
  } else if (roll < 93) {
    const int marker = pick(6);  // the computer's three, then the player's
    table.Show(ShowCommand::Marker(marker < 3 ? Seat::North : Seat::South, marker % 3 + 1));
  } else if (roll < 96) {
    table.Menu(pick(7));
  } else if (roll < 99) {
    table.Show(ShowCommand::Peek(1 + pick(3)));
  } else if (pick(20) == 0) {
    table.Act(Action::Of(ActionKind::Close));
  }
}

}  // namespace zimbral
