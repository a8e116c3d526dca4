// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/focus_ring.h"

#include <QPainter>

namespace zimbral {

void DrawFocusRing(QPainter& painter, const QRect& area) {
  painter.setPen(QPen(Qt::yellow, 3));
  painter.setBrush(Qt::NoBrush);
  // The 3-pixel pen straddles its line: in an area 100 wide the sides run at x 1 and 98, filling 0
  // to 2 and 97 to 99.
  painter.drawRect(area.adjusted(1, 1, -2, -2));
}

void RingedButton::paintEvent(QPaintEvent* event) {
  // The button paints itself first, so the ring ends up on top.
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  DrawFocusRing(painter, rect());
}

}  // namespace zimbral
