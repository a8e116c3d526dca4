// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/icons.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

namespace zimbral {
namespace {

QString IconResource(const QString& name) {
  return QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
}

// An icon that renders its picture only when a size of it is first asked
// for, at exactly that size; the disabled and other looks are derived from it
// by the style, as for any icon.
class LazyIconEngine final : public QIconEngine {
 public:
  explicit LazyIconEngine(QString name) : name_(std::move(name)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    const QPixmap normal = IconPixmap(name_, size);
    if (mode == QIcon::Normal || normal.isNull() || !qApp) return normal;
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, normal, &option);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal dpr = painter->device()->devicePixelRatioF();
    QPixmap picture = pixmap(rect.size() * dpr, mode, state);
    picture.setDevicePixelRatio(dpr);
    painter->drawPixmap(rect, picture);
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  // The sizes a window system takes all of at once for a window's icon
  // (title bar, task bar, tray); any other size renders when asked for.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int side : {16, 24, 32, 48, 64}) sizes.append(QSize(side, side));
    return sizes;
  }
  QIconEngine* clone() const override { return new LazyIconEngine(name_); }
  QString key() const override { return QStringLiteral("zimbral-lazy-svg"); }
  bool isNull() override { return !QFile::exists(IconResource(name_)); }

 private:
  QString name_;
};

// The icon's SVG, read once however many sizes of it are drawn (a window's
// icon is drawn at five at once); null when it does not load.
QSvgRenderer* IconArt(const QString& name) {
  static QHash<QString, std::shared_ptr<QSvgRenderer>> art;
  if (auto it = art.constFind(name); it != art.constEnd()) return it->get();
  const QString resource = IconResource(name);
  auto svg = std::make_shared<QSvgRenderer>();
  if (!QFile::exists(resource) || !svg->load(resource)) svg.reset();
  return art.insert(name, svg)->get();
}

}  // namespace

QPixmap IconPixmap(const QString& name, QSize size, qreal dpr) {
  if (dpr <= 0) dpr = 1;
  const QString key =
      QStringLiteral("%1/%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
  static QHash<QString, QPixmap> cache;
  if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;

  QPixmap result;
  QSvgRenderer* svg = IconArt(name);
  if (!size.isEmpty() && svg) {
    QImage image(qRound(size.width() * dpr), qRound(size.height() * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      svg->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(dpr);
  }
  cache.insert(key, result);
  return result;
}

void PaintIcon(QPainter& painter, const QString& name, const QRectF& place) {
  QSvgRenderer* svg = IconArt(name);
  if (!svg) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  svg->render(&painter, place);
  painter.restore();
}

QIcon IconFor(const QString& name) { return QIcon(new LazyIconEngine(name)); }

}  // namespace zimbral
