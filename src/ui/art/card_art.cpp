// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/art/card_art.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace zimbral {

// Draws card pictures from SVG files, and saves and loads them as bare premultiplied ARGB pixels.
// Such a file has no header, so the loader relies on the ratio it is given and on the blank image
// made here for the dimensions.
QImage BlankCardImage(qreal dpr) {
  QImage image(qRound(kCardWidth * dpr), qRound(kCardHeight * dpr),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  return image;
}

QImage DrawCardArt(const QString& path, qreal dpr) {
  QSvgRenderer svg;
  if (!QFile::exists(path) || !svg.load(path)) return {};
  QImage image = BlankCardImage(dpr);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The image carries its pixel ratio, so the painter works in card units and this rectangle fills
  // it at any ratio.
  svg.render(&painter, QRectF(0, 0, kCardWidth, kCardHeight));
  return image;
}

QString PrebuiltPictureFile(const QString& name, int ratio) {
  return ratio == 1 ? name + QStringLiteral(".argb")
                    : name + QStringLiteral("@%1x.argb").arg(ratio);
}

bool SavePrebuiltPicture(const QImage& picture, const QString& path) {
  const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()) ==
             pixels.sizeInBytes() &&
         file.flush();
}

QImage LoadPrebuiltPicture(const QString& path, int ratio) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QImage picture = BlankCardImage(ratio);
  // A file made for another card size or ratio is refused here, before its pixels are read.
  if (file.size() != picture.sizeInBytes()) return {};
  const qint64 got = file.read(reinterpret_cast<char*>(picture.bits()), picture.sizeInBytes());
  return got == picture.sizeInBytes() ? picture : QImage();
}

}  // namespace zimbral
