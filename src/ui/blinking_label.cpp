// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/blinking_label.h"

#include <QPainter>
#include <QPalette>
#include <QTimerEvent>

namespace zimbral {
namespace {

const QColor kHiColor(Qt::blue);
const QColor kLoColor(Qt::darkBlue);  // navy

}  // namespace

BlinkingLabel::BlinkingLabel(const QString& text, QWidget* parent)
    : QWidget(parent), text_(text), color_(palette().color(QPalette::WindowText)) {}

void BlinkingLabel::setColor(const QColor& color) {
  color_ = color;
  update();
}

void BlinkingLabel::StartBlinking() {
  setColor(palette().color(QPalette::WindowText));
  timer_.start(kBlinkIntervalMs, this);
}

// Any colour but blue leads to blue, so the window-text colour needs no case of its own: window
// text, blue, navy, blue.
QColor BlinkingLabel::NextBlinkColor() const {
  return color_ == kHiColor ? kLoColor : kHiColor;
}

void BlinkingLabel::timerEvent(QTimerEvent* event) {
  if (event->timerId() == timer_.timerId()) {
    setColor(NextBlinkColor());
  } else {
    QWidget::timerEvent(event);
  }
}

QSize BlinkingLabel::sizeHint() const {
  const QSize text_size = fontMetrics().size(Qt::TextSingleLine, text_);
  return text_size + QSize(kShadowDepth, kShadowDepth);
}

// The text sits centred across the label's width, at its top; the shadow copy
// goes first so that the text covers it where they overlap.
void BlinkingLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  // Leaves a pixel free at the right and bottom, which sizeHint adds, so the shifted shadow is not
  // cut off.
  const QRect box = rect().adjusted(0, 0, -kShadowDepth, -kShadowDepth);
  const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
  painter.setPen(palette().color(QPalette::Light));
  painter.drawText(box.translated(kShadowDepth, kShadowDepth), flags, text_);
  painter.setPen(color_);
  painter.drawText(box, flags, text_);
}

}  // namespace zimbral
