// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the cards move, remembered in the settings file beside the
// reveal password: "normal" when the file says nothing, and also, with one
// line on the error output, when it says something no speed is stored as.
#pragma once

#include <QString>

#include "presentation/motion_speeds.h"

namespace zimbral {

inline constexpr char kMotionSpeedKey[] = "MotionSpeed";

// The speed stored in the settings file at `path`.
MotionSpeed StoredMotionSpeed(const QString& path);
// Stores `speed` in the settings file at `path`, keeping what else it holds;
// false when the file could not be written.
bool StoreMotionSpeed(const QString& path, MotionSpeed speed);

}  // namespace zimbral
