// A user who acts at random among what the table offers: cards, keys,
// buttons, markers, the menu and, rarely, closing the window.
#pragma once

#include "game/game.h"

namespace zimbral {

// `pick(n)` draws a number in 0..n-1.
template <typename Pick>
void RandomAction(Game& game, Pick&& pick) {
  const TableState& s = game.State();
  const int roll = pick(100);
  const Modifiers none;
  if (roll < 55) {
    game.PlayCard(1 + pick(3));
  } else if (roll < 65) {
    game.KeyPress(static_cast<Key>(pick(3)), none);  // F2..F4
  } else if (roll < 72) {
    game.CallTruco();
  } else if (roll < 75) {
    game.KeyPress(Key::F7, Modifiers{pick(2) == 0, false, false});
  } else if (roll < 79) {
    if (s.user_may_run) game.Run();
  } else if (roll < 81) {
    game.KeyPress(Key::F8, none);
  } else if (roll < 84) {
    game.KeyPress(Key::F12, none);
  } else if (roll < 87) {
    game.KeyPress(Key::F9, none);
  } else if (roll < 89) {
    game.KeyPress(Key::F5, none);
  } else if (roll < 90) {
    game.AskAbout();
  } else if (roll < 93) {
    const int marker = pick(6);  // the computer's three, then the user's
    game.ClickMarker(marker < 3 ? Side::Computer : Side::User, marker % 3 + 1);
  } else if (roll < 96) {
    game.ChooseBackDesign(pick(7));
  } else if (roll < 99) {
    game.PeekComputerCard(1 + pick(3));
  } else if (pick(20) == 0) {
    game.Close();
  }
}

}  // namespace zimbral
