// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The card view on screen: shows one card of the table state, its face or
// the back of its design, at the fixed card size.
#pragma once

#include <QString>
#include <QWidget>

#include "game/card.h"
#include "presentation/looks.h"

namespace zimbral {

class CardWidget : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 71;
  static constexpr int kHeight = 96;

  explicit CardWidget(QWidget* parent = nullptr);

  // Shows `card` with its looks (face or back), or nothing unless `shown`.
  void Display(Card card, CardLooks looks, bool shown);
  // The image name shown now: "C4", "CASTLE", ...
  QString imageName() const { return image_name_; }
  // What the view shows, in words: "Seis de Copas", or the face-down name
  // while it shows its back.
  QString shownCard() const { return shown_card_; }

  // How assistive technology names the view: "%1" stands for shownCard(),
  // as in "Vira: %1". The name follows every change of card or face, and
  // each change is announced.
  void setAccessibleNameFormat(const QString& format);

  // Whether a click on the view does something: someone listens to clicked().
  bool takesClicks() const;

  // While its card is on the way to it, the view draws nothing; what it
  // holds, and what it tells assistive technology, stay as they are.
  void SetAway(bool away);
  bool Away() const { return away_; }

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Space on a card that has the keyboard focus clicks it. Enter does not:
  // the table has no Enter command, and the Enter that closes a message must
  // not play the card the focus passed on to.
  void keyPressEvent(QKeyEvent* event) override;
  // The card with the focus wears a frame.
  void focusInEvent(QFocusEvent*) override { update(); }
  void focusOutEvent(QFocusEvent*) override { update(); }

 private:
  void UpdateAccessibleName();

  QString image_name_;
  QString shown_card_;
  QString name_format_ = QStringLiteral("%1");
  bool away_ = false;
};

}  // namespace zimbral
