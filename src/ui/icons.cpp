#include "ui/icons.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace zimbral {

QPixmap IconPixmap(const QString& name, QSize size, qreal dpr) {
  if (dpr <= 0) dpr = 1;
  const QString key =
      QStringLiteral("%1/%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
  static QHash<QString, QPixmap> cache;
  if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;

  QPixmap result;
  const QString resource = QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
  QSvgRenderer svg;
  if (!size.isEmpty() && QFile::exists(resource) && svg.load(resource)) {
    QImage image(qRound(size.width() * dpr), qRound(size.height() * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(dpr);
  }
  cache.insert(key, result);
  return result;
}

QIcon IconFor(const QString& name) {
  QIcon icon;
  for (int side : {16, 20, 24, 32, 40, 48, 64, 128, 256}) {
    const QPixmap pixmap = IconPixmap(name, QSize(side, side), 1.0);
    if (!pixmap.isNull()) icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace zimbral
