// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shell's word on its error output when something around the game does
// not work as it should: "Zimbral: TEXT", one line.
#pragma once

#include <QString>

namespace zimbral {

void WarnOnErrorOutput(const QString& text);

// How a value that came from a file or the environment is shown in such a
// line: in double quotes, its control characters, quotes and backslashes
// escaped (\n, \", \x1b), and cut after the first few dozen characters,
// saying how long it was, so that nothing it holds reaches the terminal as
// it is and no line grows long. `characters` says how many are shown.
QString Shown(const QString& value, qsizetype characters = 40);

}  // namespace zimbral
