// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/card_flights.h"

#include "ui/card_widget.h"

namespace zimbral {
namespace {

// The deck lies where the vira is turned.
QPoint DeckSpot(const TableControls& controls) { return controls.virada->pos(); }

QString Picture(Card card, CardLooks looks) { return QString::fromStdString(ImageName(card, looks)); }

// The cards on the table in `before` that `after` no longer shows; at a new
// deal also the old vira and whatever the old hands still held.
void AddLeaving(std::vector<CardFlight>& flights, const TableControls& controls,
                const TablePicture& before, const TablePicture& after, bool dealt,
                MotionPace pace) {
  const auto leave = [&](QString image, const CardWidget* from) {
    flights.push_back({std::move(image), from->pos(), DeckSpot(controls), 0, pace.flight_ms});
  };
  for (Seat side : kSeats) {
    const auto& on_table = side == Seat::South ? controls.player_slots : controls.comp_slots;
    for (std::size_t r = 0; r < 3; ++r) {
      const Round& was = before.state.rounds[r];
      if (was.played[side] && !after.state.rounds[r].played[side]) {
        leave(Picture(was.card[side], before.looks.played[side][r]), on_table[r]);
      }
    }
  }
  if (!dealt || !before.state.started) return;
  for (Seat side : kSeats) {
    const auto& hand = side == Seat::South ? controls.player_hand : controls.comp_hand;
    for (std::size_t k = 0; k < 3; ++k) {
      const HandCard& held = before.state.hands[side][k];
      if (held.held) leave(Picture(held.card, before.looks.hands[side][k]), hand[k]);
    }
  }
  leave(Picture(before.state.vira, before.looks.vira), controls.virada);
}

// The seven cards of a deal leave the deck one after the other, face down,
// in the order they are dealt: the player's, the computer's, the vira.
void AddDeal(std::vector<CardFlight>& flights, const TableControls& controls,
             const TablePicture& after, int start_ms, MotionPace pace) {
  std::vector<CardWidget*> places(controls.player_hand.begin(), controls.player_hand.end());
  places.insert(places.end(), controls.comp_hand.begin(), controls.comp_hand.end());
  places.push_back(controls.virada);
  const QString back = Picture(Card{}, {true, after.looks.hands[Seat::North][0].back});
  for (CardWidget* place : places) {
    flights.push_back({back, DeckSpot(controls), place->pos(), start_ms, pace.flight_ms, place});
    start_ms += pace.deal_gap_ms;
  }
}

// The played card leaves the hand place the event names.
void AddPlayed(std::vector<CardFlight>& flights, const TableControls& controls,
               const Event& event, const TablePicture& after, MotionPace pace) {
  if (event.slot < 1 || event.slot > 3) return;
  const Seat side = event.side;
  const auto& hand = side == Seat::South ? controls.player_hand : controls.comp_hand;
  const auto& on_table = side == Seat::South ? controls.player_slots : controls.comp_slots;
  const std::size_t r = event.round - 1u;
  flights.push_back({Picture(event.card, after.looks.played[side][r]), hand[event.slot - 1u]->pos(),
                     on_table[r]->pos(), 0, pace.flight_ms, on_table[r]});
}

}  // namespace

std::vector<CardFlight> FlightsFor(const TableControls& controls, const TablePicture& before,
                                   const Event& event, const TablePicture& after,
                                   MotionPace pace) {
  std::vector<CardFlight> flights;
  if (!pace.Moves()) return flights;
  const bool dealt = event.kind == EventKind::HandDealt;
  AddLeaving(flights, controls, before, after, dealt, pace);
  if (dealt) AddDeal(flights, controls, after, flights.empty() ? 0 : pace.flight_ms, pace);
  if (event.kind == EventKind::CardPlayed && event.round >= 1 && event.round <= 3) {
    AddPlayed(flights, controls, event, after, pace);
  }
  return flights;
}

}  // namespace zimbral
