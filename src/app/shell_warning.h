// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shell's word on its error output when something around the game does
// not work as it should: "Zimbral: TEXT", one line.
#pragma once

#include <QString>

namespace zimbral {

void WarnOnErrorOutput(const QString& text);

}  // namespace zimbral
