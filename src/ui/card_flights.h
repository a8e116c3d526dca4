// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which cards travel when the table moves from one picture to the next, and
// where: dealt cards leave the deck for their places, a played card slides
// from its hand place to its place on the table, and the cards of a hand
// that is over leave the table together, back to the deck.
#pragma once

#include <QPoint>
#include <QString>
#include <vector>

#include "game/events.h"
#include "presentation/looks.h"
#include "presentation/motion_speeds.h"
#include "ui/table_layout.h"

namespace zimbral {

class CardWidget;

struct CardFlight {
  QString image;  // the picture that travels: "C4", "CASTLE"
  QPoint from;
  QPoint to;
  int start_ms = 0;
  int duration_ms = 0;
  CardWidget* lands_on = nullptr;  // the view that shows the card once it is there
  int EndMs() const { return start_ms + duration_ms; }
};

// The table as the window shows it.
struct TablePicture {
  TableState state;
  TableLooks looks;
};

// The flights from `before` to the table right after `event`, at `pace`;
// none when nothing travels.
std::vector<CardFlight> FlightsFor(const TableControls& controls, const TablePicture& before,
                                   const Event& event, const TablePicture& after, MotionPace pace);

}  // namespace zimbral
