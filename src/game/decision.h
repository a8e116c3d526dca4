// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The point the rules stand at: who must act now and what about.
#pragma once

#include <cstdint>

#include "game/messages.h"
#include "game/seat.h"
#include "game/stake_ladder.h"

namespace zimbral {

// The computer's three raise offers, each with its own dialog.
enum class RaiseOffer : std::uint8_t { Truco, Seis, Nove };

// The call an offer makes.
constexpr Call CallOf(RaiseOffer offer) { return static_cast<Call>(static_cast<int>(offer)); }

enum class DecisionKind : std::uint8_t {
  // The player.
  NotStarted,    // before the first deal: Start or Close
  SouthTurn,     // the table: a card, Truco, Correr and the table's commands
  RaiseOffered,  // the computer's raise dialog: Accept, Raise, Refuse, Dismiss, Quit
  PlayAgain,     // "Jogar Novamente?": Accept, Refuse, Quit
  // The computer.
  NorthLeads,       // its lead card: PlayCard
  NorthAnswers,     // its card against the player's: PlayCard
  NorthHearsCall,   // the player's call: Accept or Refuse
  NorthMayOffer,    // its raise offer now: Raise or Pass
  NorthElevenHand,  // at 11 points: Accept (plays) or Refuse
  // Nobody: the program has ended.
  Over,
};

struct Decision {
  DecisionKind kind = DecisionKind::NotStarted;
  RaiseOffer offer = RaiseOffer::Truco;  // RaiseOffered, NorthMayOffer
  bool north_leads = false;              // NorthElevenHand: it leads the hand
  std::uint8_t round = 1;                // NorthMayOffer: the round it leads

  friend bool operator==(const Decision&, const Decision&) = default;

  // The seat that must act; nobody once the program has ended.
  Seat ToAct() const { return ForNorth() ? Seat::North : Seat::South; }
  bool ForNorth() const {
    return kind >= DecisionKind::NorthLeads && kind <= DecisionKind::NorthElevenHand;
  }
  bool ForSouth() const { return kind < DecisionKind::NorthLeads; }
  bool InDialog() const {
    return kind == DecisionKind::RaiseOffered || kind == DecisionKind::PlayAgain;
  }
};

// The dialog of a raise offer.
constexpr DialogId DialogOf(RaiseOffer offer) {
  switch (offer) {
    case RaiseOffer::Truco: return DialogId::Truco;
    case RaiseOffer::Seis: return DialogId::Seis;
    case RaiseOffer::Nove: return DialogId::Nove;
  }
  return DialogId::Truco;
}

// The dialog a decision of the player's in a dialog is made in.
constexpr DialogId DialogOf(const Decision& decision) {
  return decision.kind == DecisionKind::RaiseOffered ? DialogOf(decision.offer)
                                                     : DialogId::PlayAgain;
}

}  // namespace zimbral
