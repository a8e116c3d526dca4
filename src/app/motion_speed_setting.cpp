// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/motion_speed_setting.h"

#include "app/choice_setting.h"

namespace zimbral {

// The last argument completes the warning's "is not ... the game knows".
MotionSpeed StoredMotionSpeed(const QString& path) {
  return StoredChoice(path, kMotionSpeedKey, kMotionSpeeds, "a speed of the cards");
}

// Writes the word kMotionSpeeds pairs with the speed, which StoredMotionSpeed looks up again.
bool StoreMotionSpeed(const QString& path, MotionSpeed speed) {
  return StoreChoice(path, kMotionSpeedKey, kMotionSpeeds, speed);
}

}  // namespace zimbral
