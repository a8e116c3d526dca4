// The table state by name, for scenario files: every field, and the
// properties of the controls that carry state ("BtTruco.Caption",
// "sCarta01.Card", "PrimeiraMinha.Visible", ...).
#pragma once

#include <optional>
#include <string>

#include "game/table_state.h"

namespace zimbral {

// The field's value as text; nothing for an unknown name.
std::optional<std::string> ReadField(const TableState& state, const std::string& name);
// Sets the field from text. Returns an error message, empty on success.
std::string WriteField(TableState& state, const std::string& name, const std::string& value);

// The caption of a back-design menu item without its "&".
std::string MenuCaption(int item);

}  // namespace zimbral
