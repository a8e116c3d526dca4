// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/raised_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace zimbral {

RaisedLabel::RaisedLabel(const QString& text, const QFont& font, QWidget* parent)
    : QWidget(parent), text_(text), laid_out_(text) {
  laid_out_.setTextFormat(Qt::PlainText);
  setFont(font);  // a font of its own resizes the label to its text
  if (!testAttribute(Qt::WA_Resized)) resize(sizeHint());  // the inherited font
}

void RaisedLabel::setText(const QString& text) {
  text_ = text;
  laid_out_.setText(text);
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
  painter.setPen(highlight_);
  painter.drawStaticText(0, 0, laid_out_);
  painter.setPen(shadow_);
  painter.drawStaticText(2 * kStep, 2 * kStep, laid_out_);
  painter.setPen(text_color_);
  painter.drawStaticText(kStep, kStep, laid_out_);
}

}  // namespace zimbral
