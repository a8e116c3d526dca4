// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_motion.h"

namespace zimbral {

TableMotion::TableMotion(QWidget* window, const TableControls& controls)
    : controls_(controls), cards_(new CardMotion(window)) {}

void TableMotion::Showing(const TableState& state, const TableLooks& looks) {
  before_ = std::exchange(shown_, {state, looks});
}

namespace {

// The quick pace, or the player's own where it is quicker still.
MotionPace Quick(MotionPace chosen) {
  const MotionPace quick = PaceOf(MotionSpeed::Fast);
  return chosen.flight_ms <= quick.flight_ms ? chosen : quick;
}

}  // namespace

bool TableMotion::Move(const Event& event, std::function<void()> landed) {
  const MotionPace pace = hurried_ ? Quick(pace_) : pace_;
  // The hurry lasts while one motion leads to the next.
  return cards_->Fly(FlightsFor(controls_, before_, event, shown_, pace),
                     [this, landed = std::move(landed)] {
                       landed();
                       if (!cards_->Moving()) hurried_ = false;
                     });
}

void TableMotion::Hurry() {
  // Once hurried, the quick flights fly on: a second press during them,
  // or the release of the click that hurried, leaves them be.
  if (!cards_->Moving() || hurried_) return;
  hurried_ = true;
  cards_->Finish();
}

void TableMotion::LandAll() {
  while (cards_->Moving()) cards_->Finish();
  hurried_ = false;
}

void TableMotion::SetSpeed(MotionSpeed speed) {
  speed_ = speed;
  pace_ = PaceOf(speed);
  if (!pace_.Moves()) LandAll();
}

}  // namespace zimbral
