// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the controls of the table are called for assistive technology, in
// Portuguese: whose card each card view holds and which key plays it, what
// each round marker means, whose score each score label is and what each key
// hint and button does. The card views add what they show themselves.
#pragma once

#include "ui/table_layout.h"

namespace zimbral {

// Gives the controls of the table, found by their object names under
// `window`, their accessible names and descriptions.
void DescribeTable(QWidget* window);

// Names each score label after whose score it is and what it reads now:
// "Pontos do computador: 3". Call it whenever a score label changes.
void NameScores(const TableControls& table);

}  // namespace zimbral
