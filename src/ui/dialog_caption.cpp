// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_caption.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindow>
#include <utility>

#include "ui/accessible_views.h"
#include "ui/wayland_session.h"

namespace zimbral {
namespace {

constexpr char kCaptionName[] = "ownCaption";
// The room the style keeps around a title it draws, on top of the buttons'.
constexpr int kTitleRoom = 16;
// The room a window manager's title bar takes beside the title: the window's
// icon and its buttons, which some managers (openbox) draw on every window,
// whatever the window asks for.
constexpr int kFrameFurniture = 5 * 24;

// The buttons a window has on X, which its strip draws in their place.
struct CaptionButtons {
  bool close = false;
  bool minimise = false;
};

// The strip, drawn by the style as it draws the title bar of a window inside
// a window: the title centred and at the right the buttons the window has,
// close and minimise, never maximise.
class CaptionStrip : public QWidget {
 public:
  CaptionStrip(QWidget* window, CaptionButtons buttons)
      : QWidget(window), window_(window), buttons_(buttons) {
    setObjectName(QLatin1String(kCaptionName));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // The window's own name already reads its title out.
    HideFromAssistiveTechnology(this);
    const QStyleOptionTitleBar bar = Bar();
    resize(window->width(), style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, this));
    window->installEventFilter(this);
  }

  // As wide as the whole title and the buttons beside it need.
  QSize minimumSizeHint() const override {
    QStyleOptionTitleBar bar = Bar();
    const int label = LabelWidth(bar);
    return {fontMetrics().horizontalAdvance(bar.text) + kTitleRoom + bar.rect.width() - label,
            height()};
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) resize(window_->width(), height());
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
    pressed_ = ButtonAt(event->position().toPoint());
    if (pressed_ != QStyle::SC_None) {
      update();
    } else if (QWindow* window = window_->windowHandle()) {
      window->startSystemMove();
    }
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    const QStyle::SubControl pressed = std::exchange(pressed_, QStyle::SC_None);
    if (pressed == QStyle::SC_None) return;
    update();
    // As the window manager's buttons do.
    if (ButtonAt(event->position().toPoint()) != pressed) return;
    if (pressed == QStyle::SC_TitleBarCloseButton) window_->close();
    if (pressed == QStyle::SC_TitleBarMinButton) window_->showMinimized();
  }

 private:
  QStyleOptionTitleBar Bar() const {
    QStyleOptionTitleBar bar;
    bar.initFrom(this);
    bar.text = window_->windowTitle();
    bar.subControls =
        QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarCloseButton | QStyle::SC_TitleBarMinButton;
    // The style draws a close button for a window with a system menu.
    bar.titleBarFlags = Qt::WindowTitleHint;
    if (buttons_.close) bar.titleBarFlags |= Qt::WindowSystemMenuHint;
    if (buttons_.minimise) bar.titleBarFlags |= Qt::WindowMinimizeButtonHint;
    if (window_->isActiveWindow()) bar.titleBarState = QStyle::State_Active;
    if (pressed_ != QStyle::SC_None) {
      bar.activeSubControls = pressed_;
      bar.state |= QStyle::State_Sunken;
    }
    return bar;
  }

  int LabelWidth(const QStyleOptionTitleBar& bar) const {
    return style()
        ->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, this)
        .width();
  }

  // The button of the strip at `point`, or SC_None.
  QStyle::SubControl ButtonAt(QPoint point) const {
    const QStyleOptionTitleBar bar = Bar();
    for (auto [button, shown] : {std::pair{QStyle::SC_TitleBarCloseButton, buttons_.close},
                                 std::pair{QStyle::SC_TitleBarMinButton, buttons_.minimise}}) {
      if (shown &&
          style()->subControlRect(QStyle::CC_TitleBar, &bar, button, this).contains(point)) {
        return button;
      }
    }
    return QStyle::SC_None;
  }

  QWidget* window_;
  CaptionButtons buttons_;
  QStyle::SubControl pressed_ = QStyle::SC_None;
};

// Moves the content of `window` down by `height` and grows the window by as
// much: what a layout places, through the window's margin; what sits where
// it was put, itself.
void MakeRoomBelow(QWidget& window, const QWidget* strip, int height) {
  QLayout* layout = window.layout();
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const bool placed_by_layout = layout && layout->indexOf(child) >= 0;
    if (child != strip && !child->isWindow() && !placed_by_layout) {
      child->move(child->pos() + QPoint(0, height));
    }
  }
  if (layout) {
    window.setContentsMargins(0, height, 0, 0);
    layout->activate();
  } else {
    window.setFixedSize(window.width(), window.height() + height);
  }
}

// Fixes `window` at least `width` wide, letting a layout that fixed its size
// keep only the height it needs.
void Widen(QWidget& window, int width) {
  if (window.width() >= width) return;
  if (QLayout* layout = window.layout()) layout->setSizeConstraint(QLayout::SetDefaultConstraint);
  window.setFixedSize(width, window.height());
}

bool HasOwnCaption(const QWidget& window) {
  return window.findChild<QWidget*>(QLatin1String(kCaptionName), Qt::FindDirectChildrenOnly);
}

}  // namespace

// A window of its own, the table, has its title bar left to the plugin on
// every Wayland compositor; a dialog, where the window it belongs to has.
bool TitleBarLeftToPlugin(const QWidget& window) {
  if (!OnWayland()) return false;
  const QWidget* owner = window.parentWidget();
  if (!owner) return true;
  const QWidget* owner_window = owner->window();
  const QWindow* handle = owner_window->windowHandle();
  return HasOwnCaption(*owner_window) || (handle && handle->frameMargins().top() > 0);
}

void DrawOwnCaption(QWidget& window) {
  if (HasOwnCaption(window)) return;
  const Qt::WindowFlags flags = window.windowFlags();
  // Qt puts a frame back on a window that asks for a button or a system
  // menu: the strip has the buttons instead.
  window.setWindowFlags((flags & ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) |
                        Qt::FramelessWindowHint);
  auto* strip = new CaptionStrip(&window, {flags.testFlag(Qt::WindowCloseButtonHint),
                                           flags.testFlag(Qt::WindowMinimizeButtonHint)});
  MakeRoomBelow(window, strip, strip->height());
  Widen(window, strip->minimumSizeHint().width());
  strip->resize(window.width(), strip->height());
}

void WidenForFramedCaption(QWidget& window) {
  QFont bold = window.font();
  bold.setBold(true);
  Widen(window,
        QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + kTitleRoom + kFrameFurniture);
}

}  // namespace zimbral
