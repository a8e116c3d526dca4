// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu in which the player picks the back of the computer's cards: the
// seven designs in order, the one in use checked.
#pragma once

#include <QPoint>
#include <functional>

#include "presentation/looks.h"

class QWidget;

namespace zimbral {

// Pops the menu up at `global_pos` and returns at once; `chosen` hears the
// index into kBackMenu of the item chosen, and nothing is heard when the
// menu is dismissed.
void OfferBackDesigns(const TableLooks& looks, QWidget* parent, QPoint global_pos,
                      std::function<void(int item)> chosen);

}  // namespace zimbral
