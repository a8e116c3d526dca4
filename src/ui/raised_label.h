// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A caption drawn three times to look raised or engraved: in the highlight
// colour at the top-left, in the shadow colour 2 pixels right and down, and in
// the text colour 1 pixel right and down on top. A light highlight over a dark
// shadow makes it stand out; the other way round makes it look cut in.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStaticText>
#include <QString>
#include <QWidget>

namespace zimbral {

class RaisedLabel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kStep = 1;  // text below the highlight, shadow below the text

  // A caption in its own font from the start: it measures its text once, in
  // that font, never first in the one it would inherit.
  RaisedLabel(const QString& text, const QFont& font, QWidget* parent = nullptr);

  QString text() const { return text_; }
  // Changes the text and resizes the label to it.
  void setText(const QString& text);
  void setHighlightColor(const QColor& color);
  void setShadowColor(const QColor& color);
  void setTextColor(const QColor& color);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString text_;
  QStaticText laid_out_;  // the text shaped once for its three drawings
  QColor highlight_ = palette().color(QPalette::Light);
  QColor shadow_ = palette().color(QPalette::Dark);
  QColor text_color_ = palette().color(QPalette::WindowText);
};

}  // namespace zimbral
