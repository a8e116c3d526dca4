// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yellow ring the table's control with the keyboard focus wears: a card
// in hand, the vira, "Sobre", "Truco" or "Correr". It must be seen at once
// on the green cloth, where the style's thin focus frame is not.
#pragma once

#include <QPushButton>

class QPainter;
class QPaintEvent;
class QRect;

namespace zimbral {

// Draws the ring just inside `area`.
void DrawFocusRing(QPainter& painter, const QRect& area);

// A push button that wears the ring while it has the focus.
class RingedButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zimbral
