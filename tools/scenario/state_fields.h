// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario language's names for the table: every field and the
// properties of the controls that show it ("BtTruco.Caption",
// "sCarta01.Card", "PrimeiraMinha.Visible", "TrucoState", ...), translated
// to the typed table and its looks, and back. These names live here and nowhere else.
#pragma once

#include <optional>
#include <string>

#include "game/table_state.h"
#include "presentation/looks.h"

namespace zimbral {

// The field's value as text; nothing for an unknown name.
std::optional<std::string> ReadField(const TableState& state, const TableLooks& looks,
                                     const std::string& name);
// Sets the field from text. Returns an error message, empty on success; a
// value the table cannot hold is refused and changes nothing.
std::string WriteField(TableState& state, TableLooks& looks, const std::string& name,
                       const std::string& value);

// The caption of a back-design menu item without its "&"; "none" for none.
std::string MenuCaption(int item);

}  // namespace zimbral
