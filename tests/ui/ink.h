// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a label put its ink: the rows of a rendered widget that differ from
// its background, for checking which colour lies on which edge of the text.
#pragma once

#include <QColor>
#include <QImage>
#include <QSet>
#include <QWidget>

namespace zimbral::testing {

// The colours found in row `y` of `image` other than `background`.
inline QSet<QRgb> InkInRow(const QImage& image, int y, QColor background) {
  QSet<QRgb> colours;
  for (int x = 0; x < image.width(); ++x) {
    const QRgb pixel = image.pixel(x, y);
    if (pixel != background.rgb()) colours.insert(pixel);
  }
  return colours;
}

struct InkRows {
  QSet<QRgb> top;     // the first row with ink
  QSet<QRgb> bottom;  // the last row with ink
  QSet<QRgb> all;
};

inline InkRows InkOf(QWidget& widget, QColor background) {
  const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  InkRows ink;
  for (int y = 0; y < image.height(); ++y) {
    const QSet<QRgb> row = InkInRow(image, y, background);
    if (row.isEmpty()) continue;
    if (ink.all.isEmpty()) ink.top = row;
    ink.bottom = row;
    ink.all.unite(row);
  }
  return ink;
}

// A large font without smoothing, so that every pixel is one of the colours drawn.
inline QFont SharpFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(40);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace zimbral::testing
