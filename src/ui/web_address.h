// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game's makers can be found: shown in the score dialog's caption,
// the about dialog and on the table.
#pragma once

namespace zimbral {

inline constexpr char kWebAddress[] = "www.zimbral.example";

}  // namespace zimbral
