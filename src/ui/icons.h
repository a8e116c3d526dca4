// The small pictures of the program (":/icons/NAME.svg"): the program icon,
// the pointing hands of the round markers and the button pictures.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zimbral {

// The picture `name` ("app", "walk", ...) rendered to `size` logical pixels
// at `dpr`. A name without art gives a null pixmap.
QPixmap IconPixmap(const QString& name, QSize size, qreal dpr = 1.0);

// An icon of the picture for windows, the tray and buttons, offering the
// usual small sizes (16 to 64 device pixels) and drawing any size, each
// rendered when first asked for.
QIcon IconFor(const QString& name);

}  // namespace zimbral
