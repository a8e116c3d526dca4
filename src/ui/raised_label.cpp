#include "ui/raised_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QtMath>
#include <algorithm>

namespace zimbral {

RaisedLabel::RaisedLabel(const QString& text, QWidget* parent)
    : QWidget(parent),
      text_(text),
      highlight_(palette().color(QPalette::Light)),
      shadow_(palette().color(QPalette::Dark)),
      text_color_(palette().color(QPalette::WindowText)) {
  resize(sizeHint());
}

void RaisedLabel::setText(const QString& text) {
  text_ = text;
  resize(sizeHint());
  update();
}

void RaisedLabel::setHighlightColor(const QColor& color) {
  highlight_ = color;
  update();
}

void RaisedLabel::setShadowColor(const QColor& color) {
  shadow_ = color;
  update();
}

void RaisedLabel::setTextColor(const QColor& color) {
  text_color_ = color;
  update();
}

// Room for the whole text with its relief: the ink of a letter that reaches
// past its advance counts too, and fractions of a pixel round up, so nothing
// is cut off at any scale.
QSize RaisedLabel::sizeHint() const {
  const QFontMetricsF metrics(font(), this);
  const QRectF ink = metrics.tightBoundingRect(text_);
  const qreal width = std::max(metrics.horizontalAdvance(text_), ink.right());
  const qreal height = std::max(metrics.height(), metrics.ascent() + ink.bottom());
  return QSize(qCeil(width), qCeil(height)) + QSize(2 * kStep, 2 * kStep);
}

void RaisedLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) resize(sizeHint());
  QWidget::changeEvent(event);
}

void RaisedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  const QRect box = rect().adjusted(0, 0, -2 * kStep, -2 * kStep);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  painter.setPen(highlight_);
  painter.drawText(box, flags, text_);
  painter.setPen(shadow_);
  painter.drawText(box.translated(2 * kStep, 2 * kStep), flags, text_);
  painter.setPen(text_color_);
  painter.drawText(box.translated(kStep, kStep), flags, text_);
}

}  // namespace zimbral
