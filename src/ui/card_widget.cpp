#include "ui/card_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace zimbral {

CardWidget::CardWidget(QWidget* parent) : QWidget(parent) { setFixedSize(kWidth, kHeight); }

void CardWidget::Display(const CardView& view) {
  const QString name = QString::fromStdString(view.ImageName());
  if (name != image_name_) {
    image_name_ = name;
    update();
  }
  setVisible(view.Visible());
}

void CardWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect().adjusted(0, 0, -1, -1), Qt::white);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.drawText(rect(), Qt::AlignCenter, image_name_);
}

void CardWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

void CardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace zimbral
