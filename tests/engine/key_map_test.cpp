// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which command a key on the table gives.
#include <gtest/gtest.h>

#include "presentation/key_map.h"

namespace zimbral {
namespace {

// Runs key and modifier pairs through MapKey twice over one TableState. The first pass goes
// through a table of cases on the state as constructed, where cards, truco and run are all
// expected to be open. The second closes some of them in that same state, so it has to come after
// the table.
TEST(KeyMap, ShortcutsNeedNoModifiersAndAControlThatTakesClicks) {
  TableState state;
  const Modifiers none;
  const Modifiers shift{true, false, false};
  const Modifiers ctrl{false, true, false};
  const Modifiers alt{false, false, true};
  struct Case {
    Key key;
    Modifiers modifiers;
    TableCommand command;
  };
  // Shift, Ctrl or Alt cancels the card, call, run and About rows, while F1, F5 and F9 keep their
  // command under the modifier tried here. F10 goes the other way: it opens the menu with Shift
  // and gives None alone.
  const Case cases[] = {
      {Key::F2, none, TableCommand::PlayCard1},
      {Key::F3, none, TableCommand::PlayCard2},
      {Key::F4, none, TableCommand::PlayCard3},
      {Key::F2, shift, TableCommand::None},
      {Key::F3, ctrl, TableCommand::None},
      {Key::F4, alt, TableCommand::None},
      {Key::F5, none, TableCommand::ShowManilhas},
      {Key::F5, ctrl, TableCommand::ShowManilhas},
      {Key::F6, none, TableCommand::ShowAbout},
      {Key::F6, alt, TableCommand::None},
      {Key::F7, none, TableCommand::CallTruco},
      {Key::F7, shift, TableCommand::None},
      {Key::F8, none, TableCommand::Run},
      {Key::F8, ctrl, TableCommand::None},
      {Key::F9, none, TableCommand::RevealHand},
      {Key::F9, alt, TableCommand::RevealHand},
      {Key::F12, shift, TableCommand::ToggleRaises},
      {Key::Escape, none, TableCommand::Quit},
      {Key::F1, none, TableCommand::ShowHelp},
      {Key::F1, ctrl, TableCommand::ShowHelp},
      {Key::Menu, none, TableCommand::OpenMenu},
      {Key::F10, shift, TableCommand::OpenMenu},
      {Key::F10, none, TableCommand::None},
      {Key::Other, none, TableCommand::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapKey(c.key, c.modifiers, state), c.command) << static_cast<int>(c.key);
  }

  // Each change shuts one key: slot 2 is F3, the call F7, the run F8.
  state.HandAt(Seat::South, 2).held = false;
  state.stake.south_may_call = false;
  state.south_may_run = false;
  EXPECT_EQ(MapKey(Key::F3, none, state), TableCommand::None);
  EXPECT_EQ(MapKey(Key::F7, none, state), TableCommand::None);
  EXPECT_EQ(MapKey(Key::F8, none, state), TableCommand::None);
  // Slot 1 is still held, so playing slot 2 must not shut F2.
  EXPECT_EQ(MapKey(Key::F2, none, state), TableCommand::PlayCard1);
}

}  // namespace
}  // namespace zimbral
