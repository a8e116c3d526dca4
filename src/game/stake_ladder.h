// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stake of a hand: the ladder of calls truco (3), six, nine and twelve,
// how each call stands, and which call the player's button offers next.
#pragma once

#include <array>
#include <cstddef>

namespace zimbral {

enum class Call : unsigned char { Truco, Seis, Nove, Doze };

// The points a call raises the stake to: 3, 6, 9, 12.
constexpr int CallValue(Call call) { return 3 * (static_cast<int>(call) + 1); }
// The word of a call: "Truco", "Seis", "Nove", "Doze".
const char* CallWord(Call call);
constexpr Call NextCall(Call call) { return static_cast<Call>(static_cast<int>(call) + 1); }

enum class CallState : unsigned char {
  Open,           // not made, or refused
  SouthAccepted,  // the computer made it and the player answered "Venha"
  NorthAccepted,  // the player made it and the computer accepted, or took it up
  RaisedBySouth,  // the player raised to it, answering the computer's call below
};

class StakeLadder {
 public:
  CallState& operator[](Call call) { return calls_[static_cast<std::size_t>(call)]; }
  const CallState& operator[](Call call) const { return calls_[static_cast<std::size_t>(call)]; }
  bool Made(Call call) const { return (*this)[call] != CallState::Open; }

  // The points the hand is worth: the value of the highest call made, or 1.
  int Stake() const;
  // What running pays the computer. The offered call tells the stake: while
  // the player may make it the stake is the call below, once the player's call
  // was accepted it is the call itself. Past nine the stake of the calls
  // decides.
  int RunPays(int player_score) const;

  // A new hand: nothing called, truco offered, when the player may call.
  void Reset(bool south_may_call);

  // The call the player's button offers, and whether the player may make it now.
  Call offered = Call::Truco;
  bool south_may_call = true;

  friend bool operator==(const StakeLadder&, const StakeLadder&) = default;

 private:
  std::array<CallState, 4> calls_{};
};

}  // namespace zimbral
