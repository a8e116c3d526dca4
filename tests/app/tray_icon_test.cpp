// Without a notification area (as offscreen) minimising must keep the window
// on the taskbar, the only way back; bringing it back restores it from any
// state.
#include <gtest/gtest.h>

#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

#include "app/tray_icon.h"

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

}  // namespace
}  // namespace zimbral
