/*
 * Keeps the name of the image to show and fetches the pixmap at paint time, for the ratio the
 * widget has then. Display repaints when the name changes, and mouse events become signals.
 */
#include "ui/card_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/card_renderer.h"

namespace zimbral {

CardWidget::CardWidget(QWidget* parent)
    : QWidget(parent), image_name_(QString::fromStdString(ImageName(Card{}, CardLooks{}))) {
  setFixedSize(kWidth, kHeight);
}

void CardWidget::Display(Card card, CardLooks looks, bool shown) {
  const QString name = QString::fromStdString(ImageName(card, looks));
  if (name != image_name_) {
    image_name_ = name;
    update();
  }
  setVisible(shown);
}

void CardWidget::paintEvent(QPaintEvent*) {
  // The art's corners are transparent, so the owner's colour shows there.
  QPainter painter(this);
  painter.drawPixmap(0, 0, CardRenderer::Shared().Pixmap(image_name_, devicePixelRatioF()));
}

void CardWidget::mouseReleaseEvent(QMouseEvent* event) {
  // The widget pressed also gets a release that happens outside it, so dragging off the card
  // cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

void CardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace zimbral
