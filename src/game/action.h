// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a side can do: the moves of the game and the answers to its
// questions, the player's at the table or in a dialog, the computer's when
// the rules ask it. The decision being asked (decision.h) tells which of
// these are open now. What only shows something (the manilhas, the about
// dialog, a peek at the computer's cards, a round marker's message) is the
// windows' own and never reaches the rules.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>


namespace zimbral {

enum class ActionKind : std::uint8_t {
  // The player at the table.
  Start,             // the table first shows: the first deal
  PlayCard,          // hand card `index` 1..3 (the computer's too)
  CallTruco,         // call or raise what the Truco button offers
  Run,               // Correr: leave the hand
  ToggleRaises,      // switch the computer's own calls off or on
  Close,             // end the program
  // Answers, in a dialog or by the computer.
  Accept,   // "Venha", "Sim"; the computer takes a call or plays a hand at 11
  Raise,    // the raise a dialog offers; the computer offers its raise
  Refuse,   // "Correr", "Não"; the computer refuses a call or a hand at 11
  Pass,     // the computer makes no offer
  Dismiss,  // a dialog closed without an answer
  Quit,     // Esc in a dialog: the program ends
};

struct Action {
  ActionKind kind = ActionKind::Dismiss;
  std::uint8_t index = 0;  // the card 1..3

  friend bool operator==(const Action&, const Action&) = default;

  static constexpr Action Of(ActionKind kind) { return {kind, 0}; }
  static constexpr Action Card(int k) { return {ActionKind::PlayCard, std::uint8_t(k)}; }
};

// The actions open at one decision, without allocating: the most any
// decision offers is the player's turn with every command open.
class ActionList {
 public:
  static constexpr std::size_t kCapacity = 8;

  void Add(Action action) { actions_[size_++] = action; }
  void Clear() { size_ = 0; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Action& operator[](std::size_t i) const { return actions_[i]; }
  const Action* begin() const { return actions_.data(); }
  const Action* end() const { return actions_.data() + size_; }
  bool Contains(Action action) const;

 private:
  std::array<Action, kCapacity> actions_{};
  std::size_t size_ = 0;
};

}  // namespace zimbral
