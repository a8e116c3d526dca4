// The dialogs on a scaled screen (scale 1.5 on the offscreen 800 by 600
// screen, 533 by 400 pixels as the program sees it): pictures drawn for the
// screen's pixel ratio, and windows kept on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "ui/manilhas_dialog.h"
#include "ui/message_box.h"

namespace zimbral {
namespace {

TEST(HiDpi, TheScreenIsScaled) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
}

// A picture made for ratio 1 and stretched would be blurred.
TEST(HiDpi, TheMessageBoxWarningIsDrawnAtThePixelRatio) {
  MessageBox box(QStringLiteral("Não seja curioso..."));
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  auto* icon = box.findChild<QLabel*>(QStringLiteral("warningIcon"));
  ASSERT_NE(icon, nullptr);
  const QPixmap picture = icon->pixmap();
  EXPECT_EQ(picture.devicePixelRatio(), box.devicePixelRatioF());
  EXPECT_EQ(picture.deviceIndependentSize() * 1.5, QSizeF(picture.size()));
}

// At its fixed place the manilhas dialog would run past the right edge and
// the bottom of the scaled screen.
TEST(HiDpi, TheManilhasDialogStaysOnTheScreen) {
  ManilhasDialog dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QRect area = dialog.screen()->availableGeometry();
  EXPECT_TRUE(area.contains(dialog.frameGeometry()))
      << "frame at " << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " on "
      << area.width() << "x" << area.height();
}

}  // namespace
}  // namespace zimbral

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "1.5");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
