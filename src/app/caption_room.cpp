// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/caption_room.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLayout>
#include <QWidget>
#include <QWindow>

namespace zimbral {
namespace {

// The plugin's title bar: the caption in 14-pixel type, centred on the whole
// bar, and the three buttons with their spacing and margin taking the
// rightmost 77 pixels (the same room is kept on the left, for the centring).
constexpr int kCaptionPixels = 14;
constexpr int kButtonsWidth = 77;

bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

// The plugin draws the title bars itself when it puts a frame around the
// table; where the compositor draws them the table has none.
bool ClientDrawsTitleBars(const QWidget* table) {
  const QWindow* window = table->windowHandle();
  return OnWayland() && window && window->frameMargins().top() > 0;
}

bool BelongsTo(const QWidget* window, const QWidget* table) {
  return window != table && window->isWindow() && window->parentWidget() &&
         window->parentWidget()->window() == table;
}

// Fixes `window` at `width`, letting a layout that fixed its size keep only
// the height it needs.
void Widen(QWidget* window, int width) {
  if (QLayout* layout = window->layout()) layout->setSizeConstraint(QLayout::SetDefaultConstraint);
  window->setFixedSize(width, window->height());
}

// The width a window needs for its `caption` between the title-bar buttons,
// inside the plugin's frame, whose sides take `frame_sides`.
int WidthForCaption(const QString& caption, int frame_sides) {
  QFont font = QApplication::font();
  font.setPixelSize(kCaptionPixels);
  return QFontMetrics(font).horizontalAdvance(caption) + 2 * kButtonsWidth - frame_sides;
}

}  // namespace

CaptionRoom::CaptionRoom(QWidget* table) : QObject(table), table_(table) {
  qApp->installEventFilter(this);
}

bool CaptionRoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* window = static_cast<QWidget*>(watched);
    if (BelongsTo(window, table_) && ClientDrawsTitleBars(table_)) {
      const QMargins frame = table_->windowHandle()->frameMargins();
      const int width = WidthForCaption(window->windowTitle(), frame.left() + frame.right());
      if (window->width() < width) Widen(window, width);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zimbral
