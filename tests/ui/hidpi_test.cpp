// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialogs and the table on a scaled screen (scale 1.5 on the offscreen
// 800 by 600 screen, 533 by 400 pixels as the program sees it): pictures
// drawn for the screen's pixel ratio, and windows kept on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>

#include "ui/manilhas_dialog.h"
#include "ui/message_box.h"
#include "ui/table_layout.h"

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

// The largest difference of one colour channel between two pictures of one
// size.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

// A round marker's 19-pixel hand is 28.5 device pixels at 1.5: only a vector
// drawn there is sharp; a bitmap of 28 or 29 pixels would be stretched. It
// must look as its SVG drawn straight onto the marker's bare button.
TEST(HiDpi, TheRoundMarkersAreDrawnAsVectorsAtThePixelRatio) {
  QWidget table;
  const TableControls controls = BuildTable(&table);
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  const struct {
    QToolButton* marker;
    const char* picture;
  } markers[] = {{controls.comp_markers[0], "hand-right"},
                 {controls.player_markers[0], "hand-left"}};
  for (const auto& m : markers) {
    m.marker->show();
    const QImage drawn = m.marker->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.devicePixelRatio(), 1.5);

    QToolButton bare(&table);
    bare.setGeometry(m.marker->geometry());
    bare.show();
    QImage expected = bare.grab().toImage().convertToFormat(QImage::Format_RGB32);
    {
      QPainter painter(&expected);
      painter.setRenderHint(QPainter::Antialiasing);
      QRectF place(QPointF(0, 0), QSizeF(m.marker->iconSize()));
      place.moveCenter(QRectF(m.marker->rect()).center());
      QSvgRenderer(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(m.picture)))
          .render(&painter, place);
    }
    EXPECT_LE(LargestDifference(drawn, expected), 8) << m.picture;
  }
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
