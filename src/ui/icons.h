// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The small pictures of the program (":/icons/NAME.svg"): the program icon,
// the pointing hands of the round markers and the button pictures.
#pragma once

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

namespace zimbral {

// The picture `name` ("app", "walk", ...) rendered to `size` logical pixels
// at `dpr`. A name without art gives a null pixmap.
QPixmap IconPixmap(const QString& name, QSize size, qreal dpr = 1.0);

// Draws the picture `name` into `place` with `painter`, as a vector: sharp
// at any pixel ratio, a fractional one included. A name without art draws
// nothing.
void PaintIcon(QPainter& painter, const QString& name, const QRectF& place);

// An icon of the picture for windows, the tray and buttons, offering the
// usual small sizes (16 to 64 device pixels) and drawing any size, each
// rendered when first asked for.
QIcon IconFor(const QString& name);

}  // namespace zimbral
