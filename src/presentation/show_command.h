// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's commands that only show something and leave the game as it
// stands: the manilhas, the about dialog, a click on one of the computer's
// cards ("Não seja curioso...") and a click on a round marker. The rules
// never see them; the windows show what each opens as an event of their own,
// in its place among the rules' events.
#pragma once

#include <cstdint>
#include <optional>

#include "game/events.h"
#include "game/table.h"
#include "presentation/key_map.h"

namespace zimbral {

enum class ShowKind : std::uint8_t {
  Manilhas,      // the manilhas dialog
  About,         // the about dialog
  PeekComputer,  // the computer's hand card `index`
  Marker,        // the round marker of `side` for round `index`
};

struct ShowCommand {
  ShowKind kind = ShowKind::Manilhas;
  std::uint8_t index = 0;  // the card or the round 1..3
  Seat side = Seat::South;  // the marker's side

  friend bool operator==(const ShowCommand&, const ShowCommand&) = default;

  static constexpr ShowCommand Of(ShowKind kind) { return {kind, 0, Seat::South}; }
  static constexpr ShowCommand Peek(int k) {
    return {ShowKind::PeekComputer, std::uint8_t(k), Seat::South};
  }
  static constexpr ShowCommand Marker(Seat side, int round) {
    return {ShowKind::Marker, std::uint8_t(round), side};
  }
};

// Whether the command shows anything at this table: only while the player
// is at the table, a card of the computer's while it holds it, a marker
// while it shows.
bool Shows(const ShowCommand& command, const Table& table);

// What the command shows: the message or the dialog it opens.
Event ShownBy(const ShowCommand& command);

// The show command a key gives, if any.
std::optional<ShowCommand> ShowCommandOf(TableCommand command);

}  // namespace zimbral
