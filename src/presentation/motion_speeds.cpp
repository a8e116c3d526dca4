// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/motion_speeds.h"

namespace zimbral {

std::optional<MotionSpeed> MotionSpeedStoredAs(std::string_view word) {
  for (const MotionSpeedChoice& choice : kMotionSpeeds) {
    if (word == choice.stored) return choice.speed;
  }
  return std::nullopt;
}

const char* StoredWordOf(MotionSpeed speed) {
  for (const MotionSpeedChoice& choice : kMotionSpeeds) {
    if (choice.speed == speed) return choice.stored;
  }
  return kMotionSpeeds[0].stored;
}

MotionPace PaceOf(MotionSpeed speed) {
  switch (speed) {
    case MotionSpeed::Normal: return {320, 90};
    case MotionSpeed::Fast: return {140, 40};
    case MotionSpeed::Off: return {};
  }
  return {};
}

}  // namespace zimbral
