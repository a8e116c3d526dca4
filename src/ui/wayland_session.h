// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the game runs as a Wayland client, where the compositor, not the
// program, places windows and may leave the title bars to the program.
#pragma once

#include <QGuiApplication>

namespace zimbral {

inline bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

}  // namespace zimbral
