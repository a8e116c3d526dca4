// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The notification-area icon that stands in for the table window while it is
// minimised: minimising hides the window (and with it its taskbar button),
// takes its open dialogs off the screen and shows the icon; a double-click on
// the icon, also while a dialog is open, brings the window and its dialogs
// back and removes the icon. Single clicks do nothing; a right click opens
// the menu given to it, if any (the choice of opponent). The icon shows in a
// notification area of either kind: an embedding tray on X, or a
// status-notifier host on the session bus, which decides itself what a
// player does to activate an icon (a click, mostly) and tells only that:
// there the activation brings the window back. Where
// the desktop has none the window minimises as usual, never hidden, keeping
// its taskbar button as the way back; and should the notification area go
// away while the window sits in it, the window comes back on the screen.
#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace zimbral {

class TrayIcon : public QObject {
  Q_OBJECT

 public:
  // Watches `window`; `tooltip` is the program's title.
  TrayIcon(QWidget* window, const QString& tooltip, QObject* parent = nullptr);

  // Restores the window from the tray or the taskbar with its open dialogs
  // above it (the game's way forward), and removes the icon;
  // `activation_token` is the launcher's leave to bring it forward, if any.
  void BringWindowBack(const QString& activation_token = {});
  // Takes the icon out of the notification area.
  void Remove();
  // The icon's menu, shown on a right click; it outlives the icon.
  void SetMenu(QMenu* menu) { icon_.setContextMenu(menu); }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void GoToTray();
  void IconActivated(QSystemTrayIcon::ActivationReason reason);
  // Brings the window back once the notification area holding it has gone.
  void CheckTrayStillThere();

  QPointer<QWidget> window_;
  bool on_status_notifier_host_ = false;
  QSystemTrayIcon icon_;
  QTimer tray_watch_;
};

}  // namespace zimbral
