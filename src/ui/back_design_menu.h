// The menu in which the player picks the back of the computer's cards: the
// seven designs in order, the one in use checked.
#pragma once

#include <QPoint>
#include <optional>

#include "game/table_state.h"

class QWidget;

namespace zimbral {

// Opens the menu at `global_pos` and returns the index into kBackMenu of
// the item chosen; nothing when the menu was dismissed.
std::optional<int> PickBackDesign(const TableState& state, QWidget* parent, QPoint global_pos);

}  // namespace zimbral
