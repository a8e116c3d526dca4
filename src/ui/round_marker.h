// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A round marker: the small pointing hand beside a round's cards that shows
// who took the round, and takes a click. Its picture is drawn as a vector by
// the button's own painter, so it is sharp at any pixel ratio (a bitmap made
// at a whole number of pixels would be stretched at 1.5).
#pragma once

#include <QString>
#include <QToolButton>

namespace zimbral {

class RoundMarker final : public QToolButton {
 public:
  // A marker showing the icon picture `picture` ("hand-left", "hand-right").
  RoundMarker(QString picture, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString picture_;
};

}  // namespace zimbral
