// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_caption.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindow>

#include "ui/accessible_views.h"
#include "ui/wayland_session.h"

namespace zimbral {
namespace {

constexpr char kCaptionName[] = "ownCaption";
// The room the style keeps around a title it draws, on top of the buttons'.
constexpr int kTitleRoom = 16;

// The strip, drawn by the style as it draws the title bar of a window inside
// a window: the title centred and, where the dialog has one, the close
// button at the right.
class CaptionStrip : public QWidget {
 public:
  CaptionStrip(QDialog* dialog, bool closes) : QWidget(dialog), dialog_(dialog), closes_(closes) {
    setObjectName(QLatin1String(kCaptionName));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // The dialog's own name already reads its title out.
    HideFromAssistiveTechnology(this);
    const QStyleOptionTitleBar bar = Bar();
    resize(dialog->width(), style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, this));
    dialog->installEventFilter(this);
  }

  // As wide as the whole title and the buttons beside it need.
  QSize minimumSizeHint() const override {
    QStyleOptionTitleBar bar = Bar();
    const int label = LabelWidth(bar);
    return {fontMetrics().horizontalAdvance(bar.text) + kTitleRoom + bar.rect.width() - label,
            height()};
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) resize(dialog_->width(), height());
    if (event->type() == QEvent::WindowTitleChange) update();
    return QWidget::eventFilter(watched, event);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QStyleOptionTitleBar bar = Bar();
    style()->drawComplexControl(QStyle::CC_TitleBar, &bar, &painter, this);
  }

  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::ActivationChange) update();
    QWidget::changeEvent(event);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    if (CloseButton().contains(event->position().toPoint())) {
      close_pressed_ = true;
      update();
    } else if (QWindow* window = dialog_->windowHandle()) {
      window->startSystemMove();
    }
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!close_pressed_) return;
    close_pressed_ = false;
    update();
    // As the window manager's close button does.
    if (CloseButton().contains(event->position().toPoint())) dialog_->close();
  }

 private:
  QStyleOptionTitleBar Bar() const {
    QStyleOptionTitleBar bar;
    bar.initFrom(this);
    bar.text = dialog_->windowTitle();
    bar.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarCloseButton;
    // The style draws a close button for a window with a system menu.
    bar.titleBarFlags =
        closes_ ? Qt::WindowTitleHint | Qt::WindowSystemMenuHint : Qt::WindowTitleHint;
    if (dialog_->isActiveWindow()) bar.titleBarState = QStyle::State_Active;
    if (close_pressed_) {
      bar.activeSubControls = QStyle::SC_TitleBarCloseButton;
      bar.state |= QStyle::State_Sunken;
    }
    return bar;
  }

  int LabelWidth(const QStyleOptionTitleBar& bar) const {
    return style()
        ->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, this)
        .width();
  }

  QRect CloseButton() const {
    if (!closes_) return {};
    const QStyleOptionTitleBar bar = Bar();
    return style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, this);
  }

  QDialog* dialog_;
  bool closes_;  // whether the strip has a close button
  bool close_pressed_ = false;
};

// Moves the content of `dialog` down by `height` and grows the dialog by as
// much: what a layout places, through the dialog's margin; what sits where
// it was put, itself.
void MakeRoomBelow(QDialog& dialog, const QWidget* strip, int height) {
  QLayout* layout = dialog.layout();
  for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const bool placed_by_layout = layout && layout->indexOf(child) >= 0;
    if (child != strip && !child->isWindow() && !placed_by_layout) {
      child->move(child->pos() + QPoint(0, height));
    }
  }
  if (layout) {
    dialog.setContentsMargins(0, height, 0, 0);
    layout->activate();
  } else {
    dialog.setFixedSize(dialog.width(), dialog.height() + height);
  }
}

// Fixes `dialog` at least `width` wide, letting a layout that fixed its size
// keep only the height it needs.
void Widen(QDialog& dialog, int width) {
  if (dialog.width() >= width) return;
  if (QLayout* layout = dialog.layout()) layout->setSizeConstraint(QLayout::SetDefaultConstraint);
  dialog.setFixedSize(width, dialog.height());
}

}  // namespace

bool TitleBarLeftToPlugin(const QDialog& dialog) {
  if (!OnWayland()) return false;
  const QWidget* owner = dialog.parentWidget();
  const QWindow* owner_window = owner ? owner->window()->windowHandle() : nullptr;
  return owner_window && owner_window->frameMargins().top() > 0;
}

void DrawOwnCaption(QDialog& dialog) {
  if (dialog.findChild<QWidget*>(QLatin1String(kCaptionName), Qt::FindDirectChildrenOnly)) return;
  const Qt::WindowFlags flags = dialog.windowFlags();
  // Qt puts a frame back on a window that asks for a close button or a
  // system menu: the strip has the button instead.
  dialog.setWindowFlags((flags & ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)) |
                        Qt::FramelessWindowHint);
  auto* strip = new CaptionStrip(&dialog, flags.testFlag(Qt::WindowCloseButtonHint));
  MakeRoomBelow(dialog, strip, strip->height());
  Widen(dialog, strip->minimumSizeHint().width());
  strip->resize(dialog.width(), strip->height());
}

}  // namespace zimbral
