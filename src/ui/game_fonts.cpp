// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/game_fonts.h"

#include <QString>

namespace zimbral {
namespace {

QString FamilyOf(FontFace face) {
  switch (face) {
    case FontFace::Sans:
      return QStringLiteral("Liberation Sans");
    case FontFace::Serif:
      return QStringLiteral("Liberation Serif");
    case FontFace::Display:
      return QStringLiteral("Roboto Condensed");
  }
  // Reached only by a value outside the enum; a font without a family then leaves the choice to
  // Qt.
  return {};
}

}  // namespace

QFont GameFont(FontFace face, int pixel_size, QFont::Weight weight) {
  QFont font(FamilyOf(face));
  font.setPixelSize(pixel_size);
  // Display overrides the caller's weight: asked for Normal, it still comes out Bold.
  font.setWeight(face == FontFace::Display ? QFont::Bold : weight);
  return font;
}

}  // namespace zimbral
