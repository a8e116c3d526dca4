// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/round_marker.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "ui/icons.h"

namespace zimbral {

// Paints a tool button in two layers: the style draws the control, then the named picture goes
// over it.
RoundMarker::RoundMarker(QString picture, QWidget* parent)
    : QToolButton(parent), picture_(std::move(picture)) {}

void RoundMarker::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
  // The picture has the button's icon size and is centred in fractions: 16 pixels in a 25-pixel
  // button start at 4.5.
  QRectF place(QPointF(0, 0), QSizeF(iconSize()));
  place.moveCenter(QRectF(rect()).center());
  PaintIcon(painter, picture_, place);
}

}  // namespace zimbral
