// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A title label whose text carries a 1-pixel shadow in the button-highlight
// colour and which can blink between blue and navy.
#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QString>
#include <QWidget>

namespace zimbral {

class BlinkingLabel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBlinkIntervalMs = 300;
  static constexpr int kShadowDepth = 1;

  explicit BlinkingLabel(const QString& text, QWidget* parent = nullptr);

  QString text() const { return text_; }
  // The colour the text is drawn in now.
  QColor color() const { return color_; }
  void setColor(const QColor& color);

  // From now on the colour alternates blue and navy every 300 ms. It starts
  // over from the window-text colour, which the text keeps until the first
  // tick turns it blue. The label blinks until it is destroyed.
  void StartBlinking();
  bool isBlinking() const { return timer_.isActive(); }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  QColor NextBlinkColor() const;

  QString text_;
  QColor color_;
  QBasicTimer timer_;
};

}  // namespace zimbral
