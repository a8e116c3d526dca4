// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The typefaces the windows are drawn in, mapped onto the fonts every Debian
// desktop ships: a plain sans serif, a serif and a heavy condensed display face.
#pragma once

#include <QFont>

namespace zimbral {

enum class FontFace {
  Sans,     // dialog text and buttons
  Serif,    // the table's score labels
  Display,  // big headlines; always bold
};

// A font of `face` whose glyphs are `pixel_size` pixels high, so layouts
// given in pixels look the same at any screen resolution.
QFont GameFont(FontFace face, int pixel_size, QFont::Weight weight = QFont::Normal);

}  // namespace zimbral
