// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/card_renderer.h"

#include <QImage>
#include <QPainter>

#include "game/card.h"
#include "presentation/looks.h"
#include "ui/art/card_art.h"

namespace zimbral {
namespace {

// The picture the build drew beforehand for `name` at `dpr`, if it drew one.
QImage PrebuiltPicture(const QString& name, qreal dpr) {
  // Only an exact ratio matches: 2 loads a picture, while 1.5 falls through to the null image and
  // Pixmap() draws the SVG.
  for (int ratio : kPrebuiltRatios) {
    if (dpr != ratio) continue;
    return LoadPrebuiltPicture(QStringLiteral(":/card-pictures/") + PrebuiltPictureFile(name, ratio),
                               ratio);
  }
  return {};
}

}  // namespace

CardRenderer& CardRenderer::Shared() {
  static CardRenderer shared;
  return shared;
}

QStringList CardRenderer::ImageNames() {
  QStringList names;
  for (Suit suit : {Suit::Spades, Suit::Diamonds, Suit::Clubs, Suit::Hearts}) {
    for (int rank = 1; rank <= 13; ++rank) {
      names << QString::fromStdString(FaceName(Card{static_cast<Rank>(rank), suit}));
    }
  }
  // Relies on the designs being numbered from 0 without gaps.
  for (int back = 0; back < kBackDesignCount; ++back) {
    names << QString::fromLatin1(BackImageName(static_cast<BackDesign>(back)));
  }
  return names;
}

QString CardRenderer::ResourcePath(const QString& name) {
  return QStringLiteral(":/cards/") + name + QStringLiteral(".svg");
}

// Looks in the failed names, the cache, the prebuilt pictures and the SVG art, in that order. Only
// a real picture is cached; a placeholder is drawn anew at each call.
QPixmap CardRenderer::Pixmap(const QString& name, qreal dpr) {
  if (dpr <= 0) dpr = 1;
  // Failure is kept by name alone, so a name that failed at one ratio shows the placeholder at
  // every ratio.
  if (failed_.contains(name)) return Placeholder(dpr);
  const Key key{name, dpr};
  if (auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;

  QImage image = PrebuiltPicture(name, dpr);
  if (image.isNull()) image = DrawCardArt(ResourcePath(name), dpr);
  if (image.isNull()) {
    failed_.insert(name);
    return Placeholder(dpr);
  }
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(dpr);
  cache_.insert(key, pixmap);
  return pixmap;
}

// Goes through Pixmap(), so a prebuilt picture counts too, and a success stays cached for ratio 1.
bool CardRenderer::Renders(const QString& name) {
  Pixmap(name, 1);
  return !failed_.contains(name);
}

QPixmap CardRenderer::Placeholder(qreal dpr) {
  if (dpr <= 0) dpr = 1;
  QImage image = BlankCardImage(dpr);
  {
    // The block ends the painter before the image is turned into a pixmap.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in from each edge, the 1-wide pen stays inside the card: the outline runs from
    // 0.5 to 70.5 across, and its stroke covers 0 to 71.
    const QRectF card(0.5, 0.5, kWidth - 1, kHeight - 1);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRoundedRect(card, 4, 4);
    painter.setPen(QPen(QColor(96, 96, 96), 2));
    const QRectF inner = card.adjusted(10, 14, -10, -14);
    painter.drawLine(inner.topLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomLeft());
  }
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(dpr);
  return pixmap;
}

}  // namespace zimbral
