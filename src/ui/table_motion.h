// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's motion between the pictures the window shows: it remembers the
// picture before each event, flies the cards the event moves at the speed the
// player chose. When the player acts, the cards on their way land at once and
// what the table still has to show flies quickly, so that the computer's
// answer is seen going to the table before the player's next card.
#pragma once

#include <functional>

#include "game/events.h"
#include "ui/card_flights.h"
#include "ui/card_motion.h"
#include "presentation/motion_speeds.h"

namespace zimbral {

class TableMotion {
 public:
  // The layer of flying cards goes over `window`, whose controls are
  // `controls`. Without a speed set, nothing moves.
  TableMotion(QWidget* window, const TableControls& controls);

  // The window now shows this table.
  void Showing(const TableState& state, const TableLooks& looks);
  // Flies what `event` moved, from the picture before it to the one shown
  // now; `landed` runs when every card is in place. False when nothing moves.
  bool Move(const Event& event, std::function<void()> landed);
  bool Moving() const { return cards_->Moving(); }
  // The cards on their way land now; the motions they lead to fly in the
  // quick pace until nothing more moves.
  void Hurry();
  // Every motion under way, and every one it leads to, ends now.
  void LandAll();

  void SetSpeed(MotionSpeed speed);
  MotionSpeed Speed() const { return speed_; }
  // The pace of the speed, or a slower one for a tool that watches a card
  // in the middle of its way.
  void SetPace(MotionPace pace) { pace_ = pace; }

  CardMotion& Cards() { return *cards_; }

 private:
  const TableControls& controls_;
  CardMotion* cards_;
  MotionSpeed speed_ = MotionSpeed::Off;
  MotionPace pace_ = PaceOf(MotionSpeed::Off);
  bool hurried_ = false;  // the player acted while cards moved
  TablePicture before_;
  TablePicture shown_;
};

}  // namespace zimbral
