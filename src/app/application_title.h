// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's title: what the player sees as the name of the running program
// (the notification-area tooltip) and what a second start looks for to find
// the running copy.
#pragma once

#include <QString>

namespace zimbral {

// The title for the program file at `program_path`: its name without folder
// or extension, the first letter as it is and the others in lower case
// ("/opt/games/TRUCO.bin" gives "Truco").
QString ApplicationTitle(const QString& program_path);

}  // namespace zimbral
