// The card view on screen: shows one card of the table state, its face or
// the back of its design, at the fixed card size.
#pragma once

#include <QString>
#include <QWidget>

#include "game/card.h"
#include "game/looks.h"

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

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QString image_name_;
};

}  // namespace zimbral
