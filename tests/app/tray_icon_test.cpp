// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Without a notification area (as offscreen) minimising must keep the window
// on the taskbar, the only way back; bringing it back restores it from any
// state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "app/tray_icon.h"
#include "ui/modal_run.h"

namespace zimbral {
namespace {

TEST(TrayIcon, WithoutANotificationAreaMinimisingKeepsTheWindowAndBringingBackRestoresIt) {
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  QWidget window;
  TrayIcon tray(&window, QStringLiteral("Zimbral"));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  window.showMinimized();
  QTest::qWait(50);
  EXPECT_TRUE(window.isVisible()) << "hidden with no icon to bring it back";
  EXPECT_TRUE(window.isMinimized());

  tray.BringWindowBack();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowState(), Qt::WindowNoState);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST(TrayIcon, BringingBackShowsAHiddenWindowNormalAndActive) {
  QWidget window;
  TrayIcon tray(&window, QStringLiteral("Zimbral"));
  window.setWindowState(Qt::WindowMinimized);
  window.hide();

  tray.BringWindowBack();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A message open when the window went away comes back with it, in front,
// active and with the focus on its button: Enter answers it at once.
TEST(TrayIcon, BringingBackRestoresTheOpenDialogInFrontWithTheFocus) {
  QWidget window;
  TrayIcon tray(&window, QStringLiteral("Zimbral"));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QDialog message(&window);
  auto* ok = new QPushButton(QStringLiteral("&OK"), &message);
  ok->setFocus();
  QObject::connect(ok, &QPushButton::clicked, &message, &QDialog::accept);

  OpenModal(message, [](int) {});
  ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
  // Both leave the screen, as a window manager takes a dialog along.
  window.showMinimized();
  message.showMinimized();
  QTest::qWait(50);

  tray.BringWindowBack();
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(message.isVisible());
  EXPECT_FALSE(message.isMinimized());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&message));
  EXPECT_EQ(QApplication::focusWidget(), ok);
  message.reject();
}

}  // namespace
}  // namespace zimbral
