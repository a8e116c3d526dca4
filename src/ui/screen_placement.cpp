// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/screen_placement.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace zimbral {
namespace {

// The window manager's frame around `window`. Until a window has been on
// screen its frame is unknown; the frame of a window already shown (the
// table, for its dialogs) is the best guess, as they share one manager.
QMargins FrameMargins(const QWidget* window) {
  const auto margins_of = [](const QWidget* w) {
    const QRect frame = w->frameGeometry();
    const QRect client = w->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
  };
  if (const QMargins own = margins_of(window); !own.isNull()) return own;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other != window && other->isVisible() && !margins_of(other).isNull()) {
      return margins_of(other);
    }
  }
  return {};
}

// Places its window before it is first shown, by the frame of another
// window, and once more when the window manager has put its own frame around
// it. From then on the window stays where the player or the window manager
// puts it, also when it is shown again (the table back from the tray).
class Placement : public QObject {
 public:
  // `at` on the screen or, `over_owner`, in the owner's client area.
  Placement(QWidget* window, std::optional<QPoint> at, bool over_owner = false)
      : QObject(window), window_(window), at_(at), over_owner_(over_owner) {
    window->installEventFilter(this);
    Place();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      const QEvent::Type type = event->type();
      const bool first_show = type == QEvent::Show && !shown_;
      const bool frame_came = shown_ && !framed_ &&
                              (type == QEvent::Move || type == QEvent::Resize) &&
                              FrameMargins(window_) != placed_with_;
      if (first_show || frame_came) Place();
      if (type == QEvent::Show) shown_ = true;
      if (frame_came) framed_ = true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Place() {
    const QScreen* screen =
        window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    placed_with_ = FrameMargins(window_);
    const QRect area = screen->availableGeometry();
    QRect frame(QPoint(), window_->size().grownBy(placed_with_));
    const QWidget* owner = window_->parentWidget();
    if (at_ && over_owner_ && owner) {
      frame.moveTopLeft(owner->window()->mapToGlobal(*at_));
    } else if (at_ && !over_owner_) {
      frame.moveTopLeft(*at_);
    } else {
      frame.moveCenter(area.center());
    }
    // QWidget::move places a top-level window by its frame.
    window_->move(KeptInside(frame, area).topLeft());
  }

  QWidget* window_;
  std::optional<QPoint> at_;
  bool over_owner_;
  QMargins placed_with_;
  bool shown_ = false;
  bool framed_ = false;
};

}  // namespace

QRect KeptInside(QRect frame, const QRect& area) {
  if (frame.right() > area.right()) frame.moveRight(area.right());
  if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
  if (frame.left() < area.left()) frame.moveLeft(area.left());
  if (frame.top() < area.top()) frame.moveTop(area.top());
  return frame;
}

void CenterOnScreen(QWidget* window) { new Placement(window, std::nullopt); }

void PlaceOnScreen(QWidget* window, QPoint at) { new Placement(window, at); }

void PlaceOverOwner(QWidget* window, QPoint at) { new Placement(window, at, true); }

}  // namespace zimbral
