// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table as the window shows it at one moment: the rules' table and the
// looks of its cards.
#pragma once

#include "game/table_state.h"
#include "presentation/looks.h"

namespace zimbral {

struct ShownTable {
  TableState state;
  TableLooks looks;
};

}  // namespace zimbral
