// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/motion_speeds.h"

namespace zimbral {

MotionPace PaceOf(MotionSpeed speed) {
  switch (speed) {
    case MotionSpeed::Normal: return {320, 90};
    case MotionSpeed::Fast: return {140, 40};
    case MotionSpeed::Off: return {};
  }
  return {};
}

}  // namespace zimbral
