// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/card_widget.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "ui/card_names.h"
#include "ui/card_renderer.h"
#include "ui/focus_ring.h"

namespace zimbral {

// Shows one card by keeping its image name and its words together: Display() derives both from the
// same card and looks, and repaints or renames only on a change. paintEvent() fetches the pixmap
// for the name from the shared renderer. Input is only reported: a left click or Space emits
// clicked(), a left double click doubleClicked().
CardWidget::CardWidget(QWidget* parent)
    : QWidget(parent),
      image_name_(QString::fromStdString(ImageName(Card{}, CardLooks{}))),
      shown_card_(ShownCardName(Card{}, CardLooks{})) {
  setFixedSize(kWidth, kHeight);
  UpdateAccessibleName();
}

void CardWidget::setAccessibleNameFormat(const QString& format) {
  name_format_ = format;
  UpdateAccessibleName();
}

// Setting the name announces it, even when it stays the same.
void CardWidget::UpdateAccessibleName() {
  const QString name = name_format_.arg(shown_card_);
  if (name != accessibleName()) setAccessibleName(name);
}

bool CardWidget::takesClicks() const {
  return isSignalConnected(QMetaMethod::fromSignal(&CardWidget::clicked));
}

void CardWidget::Display(Card card, CardLooks looks, bool shown) {
  const QString name = QString::fromStdString(ImageName(card, looks));
  if (name != image_name_) {
    image_name_ = name;
    update();
  }
  const QString shown_card = ShownCardName(card, looks);
  if (shown_card != shown_card_) {
    shown_card_ = shown_card;
    UpdateAccessibleName();
  }
  // Comes last and regardless of changes: a hidden view still takes on the new card and name.
  setVisible(shown);
}

void CardWidget::SetAway(bool away) {
  if (away == away_) return;
  away_ = away;
  update();
}

void CardWidget::paintEvent(QPaintEvent*) {
  if (away_) return;
  // The art's corners are transparent, so the owner's colour shows there.
  QPainter painter(this);
  painter.drawPixmap(0, 0, CardRenderer::Shared().Pixmap(image_name_, devicePixelRatioF()));
  if (hasFocus()) DrawFocusRing(painter, rect());
}

void CardWidget::mouseReleaseEvent(QMouseEvent* event) {
  // The release comes here even when the pointer has left the view, so letting go outside cancels
  // the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

// Qt sends a release before and after this event, so a double click on the view also emits
// clicked() twice.
void CardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace zimbral

namespace zimbral {

void CardWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    // Repeats from a held key are swallowed, so one press gives one click.
    if (!event->isAutoRepeat()) emit clicked();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zimbral
