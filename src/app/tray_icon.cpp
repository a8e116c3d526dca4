// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tray_icon.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QEvent>
#include <QTimer>

#include "app/game_front.h"
#include "ui/icons.h"
#include "ui/wayland_session.h"

namespace zimbral {
namespace {

// How often the notification area is looked for while the window sits in it.
constexpr int kTrayWatchMs = 1000;

// Whether a status-notifier host shows icons on the session bus: the
// notification area the toolkit puts the icon in when there is one.
bool StatusNotifierHostShows() {
  QDBusInterface watcher(QStringLiteral("org.kde.StatusNotifierWatcher"),
                         QStringLiteral("/StatusNotifierWatcher"),
                         QStringLiteral("org.kde.StatusNotifierWatcher"),
                         QDBusConnection::sessionBus());
  return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
}

}  // namespace

TrayIcon::TrayIcon(QWidget* window, const QString& tooltip, QObject* parent)
    : QObject(parent), window_(window), icon_(IconFor(QStringLiteral("app"))) {
  icon_.setToolTip(tooltip);
  connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIcon::IconActivated);
  window->installEventFilter(this);
  tray_watch_.setInterval(kTrayWatchMs);
  connect(&tray_watch_, &QTimer::timeout, this, &TrayIcon::CheckTrayStillThere);
}

void TrayIcon::BringWindowBack(const QString& activation_token) {
  if (!window_) return;
  BringGameToFront(window_, activation_token);
  Remove();
}

void TrayIcon::Remove() {
  tray_watch_.stop();
  icon_.hide();
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::WindowStateChange && window_->isMinimized() &&
      QSystemTrayIcon::isSystemTrayAvailable()) {
    // Hiding the window from inside its own state change confuses some
    // window managers; do it once the change is through.
    QTimer::singleShot(0, this, &TrayIcon::GoToTray);
  }
  // The event is passed on, so the window still handles its own state change.
  return QObject::eventFilter(watched, event);
}

// A Wayland compositor never tells a window it is minimised, and Qt's
// Wayland plugin drops the state again at the compositor's next word: there
// the minimise asked for counts.
void TrayIcon::GoToTray() {
  if (!window_ || !(window_->isMinimized() || OnWayland())) return;
  MinimiseDialogsOf(window_);
  window_->hide();
  on_status_notifier_host_ = StatusNotifierHostShows();
  icon_.show();
  tray_watch_.start();
}

void TrayIcon::CheckTrayStillThere() {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) BringWindowBack();
}

void TrayIcon::IconActivated(QSystemTrayIcon::ActivationReason reason) {
  const bool host_activated = on_status_notifier_host_ && reason == QSystemTrayIcon::Trigger;
  if (reason == QSystemTrayIcon::DoubleClick || host_activated) BringWindowBack();
}

}  // namespace zimbral
