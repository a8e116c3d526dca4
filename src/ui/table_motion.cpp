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

bool TableMotion::Move(const Event& event, std::function<void()> landed) {
  return cards_->Fly(FlightsFor(controls_, before_, event, shown_, pace_), std::move(landed));
}

void TableMotion::Hurry() {
  while (cards_->Moving()) cards_->Finish();
}

void TableMotion::SetSpeed(MotionSpeed speed) {
  speed_ = speed;
  pace_ = PaceOf(speed);
  if (!pace_.Moves()) Hurry();
}

}  // namespace zimbral
