// The notification-area icon that stands in for the table window while it is
// minimised: minimising hides the window (and with it its taskbar button),
// takes its open dialogs off the screen and shows the icon; a double-click on
// the icon, also while a dialog is open, brings the window and its dialogs
// back and removes the icon. Single clicks and right clicks do nothing, and
// there is no menu. Where the desktop has no notification area the window
// minimises as usual, keeping its taskbar button as the way back.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>

namespace zimbral {

class TrayIcon : public QObject {
  Q_OBJECT

 public:
  // Watches `window`; `tooltip` is the program's title.
  TrayIcon(QWidget* window, const QString& tooltip, QObject* parent = nullptr);

  // Restores the window from the tray or the taskbar with its open dialogs
  // above it (the game's way forward), and removes the icon.
  void BringWindowBack();
  // Takes the icon out of the notification area.
  void Remove();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void GoToTray();
  void IconActivated(QSystemTrayIcon::ActivationReason reason);

  QPointer<QWidget> window_;
  QSystemTrayIcon icon_;
};

}  // namespace zimbral
