// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The card art and its renderer: every image renders at the card size with
// transparent corners, an unknown name gives the placeholder, and the card
// view shows the right image and reports clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "game/card.h"
#include "ui/art/card_art.h"
#include "ui/card_renderer.h"
#include "ui/card_widget.h"
#include "ui/icons.h"

namespace zimbral {
namespace {

// Most of these tests ask a fresh CardRenderer for pictures by name and pixel ratio, then compare
// sizes, alpha values, cache keys or whole images, so no test leans on pictures another one
// cached. The widget test goes the other way, grabbing what a CardWidget painted and holding it
// against the shared renderer's picture of the name the widget reports. The main at the end
// chooses the Qt platform and creates the QApplication before any test runs, since pixmaps and
// widgets need it.
TEST(CardArt, SixtyFourNames) { EXPECT_EQ(CardRenderer::ImageNames().size(), 64); }

TEST(CardArt, EveryImageRendersAtEveryRatio) {
  CardRenderer renderer;
  for (const QString& name : CardRenderer::ImageNames()) {
    SCOPED_TRACE(name.toStdString());
    for (qreal dpr : {1.0, 2.0, 3.0}) {
      SCOPED_TRACE(dpr);
      const QPixmap pixmap = renderer.Pixmap(name, dpr);
      // Asked after Pixmap because a failure is recorded only by the request itself; before it,
      // even an unknown name reports false.
      ASSERT_FALSE(renderer.Failed(name));
      EXPECT_EQ(pixmap.size(), QSize(qRound(71 * dpr), qRound(96 * dpr)));
      EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(71, 96));

      const QImage image = pixmap.toImage();
      // Last valid column and row, not the size: at ratio 2 the picture is 142 by 192 and the far
      // corner is (141, 191).
      const int w = image.width() - 1;
      const int h = image.height() - 1;
      for (QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
      }
      // The outline on the edges' middles, and the card opaque inside.
      for (QPoint p : {QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w / 2, h / 2),
                       QPoint(w / 4, h / 4), QPoint(3 * w / 4, 3 * h / 4)}) {
        EXPECT_EQ(qAlpha(image.pixel(p)), 255) << "point " << p.x() << "," << p.y();
      }
    }
    EXPECT_TRUE(renderer.Renders(name));
  }
}

// The pictures the build drew beforehand are the art as it draws now, pixel
// for pixel: a stale picture, or one drawn or stored differently, shows here.
TEST(CardArt, PrebuiltPicturesAreTheArtDrawn) {
  CardRenderer renderer;
  for (const QString& name : CardRenderer::ImageNames()) {
    SCOPED_TRACE(name.toStdString());
    for (int ratio : kPrebuiltRatios) {
      SCOPED_TRACE(ratio);
      // QImage equality also compares the format, so the pixmap's image is brought to
      // premultiplied ARGB before it is compared with the drawn one.
      const QImage shown = renderer.Pixmap(name, ratio).toImage().convertToFormat(
          QImage::Format_ARGB32_Premultiplied);
      EXPECT_EQ(shown, DrawCardArt(CardRenderer::ResourcePath(name), ratio));
    }
  }
}

TEST(CardArt, RendersOncePerNameAndRatio) {
  CardRenderer renderer;
  const QPixmap first = renderer.Pixmap("C4", 2);
  // Equal cache keys mean both pixmaps share one set of pixels; a second rendering would get a new
  // key even if it looked identical.
  EXPECT_EQ(renderer.Pixmap("C4", 2).cacheKey(), first.cacheKey());
  EXPECT_NE(renderer.Pixmap("C4", 1).cacheKey(), first.cacheKey());
}

TEST(CardArt, UnknownNameGivesPlaceholderAndIsMarkedFailed) {
  CardRenderer renderer;
  // A made-up name, a rank past the 13 of H13, and an empty name. All three go through one
  // renderer, so a failure must be kept per name.
  for (const QString& name : {QString("X99"), QString("S14"), QString()}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_FALSE(renderer.Failed(name));
    const QImage image = renderer.Pixmap(name, 2).toImage();
    EXPECT_TRUE(renderer.Failed(name));
    EXPECT_FALSE(renderer.Renders(name));
    EXPECT_EQ(image.size(), QSize(142, 192));
    EXPECT_EQ(image, CardRenderer::Placeholder(2).toImage());
    EXPECT_EQ(qAlpha(image.pixel(71, 96)), 255);  // something shows, not nothing
  }
  // The earlier failures must not spoil a good name in the same renderer.
  EXPECT_TRUE(renderer.Renders("H13"));
}

TEST(Icons, EveryIconRendersAtItsSize) {
  for (const char* name : {"app", "hand-right", "hand-left", "walk", "arrow", "door", "check"}) {
    SCOPED_TRACE(name);
    const QPixmap pixmap = IconPixmap(name, QSize(32, 32), 2);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.size(), QSize(64, 64));
    EXPECT_FALSE(IconFor(name).isNull());
  }
  // Unlike an unknown card, an unknown icon gives a null pixmap and no placeholder.
  EXPECT_TRUE(IconPixmap("no-such-icon", QSize(16, 16)).isNull());
}

struct WidgetCase {
  bool show_deck;
  BackDesign back;
  int rank;
  Suit suit;
  const char* shown;
};

TEST(CardWidget, ShowsTheBackOrTheFace) {
  // With show_deck true the back's name is expected whatever the card; with it false, the suit's
  // letter and the rank, so 12 of Hearts gives H12 and the back is ignored.
  const WidgetCase cases[] = {
      {true, BackDesign::Castle, 4, Suit::Clubs, "CASTLE"},
      {true, BackDesign::Standard1, 12, Suit::Hearts, "STD1"},
      {false, BackDesign::Castle, 4, Suit::Clubs, "C4"},
      {false, BackDesign::Castle, 12, Suit::Hearts, "H12"},
      {false, BackDesign::Hand, 1, Suit::Spades, "S1"},
  };
  CardWidget widget;
  EXPECT_EQ(widget.size(), QSize(71, 96));
  for (const WidgetCase& c : cases) {
    widget.Display(Card{static_cast<Rank>(c.rank), c.suit}, CardLooks{c.show_deck, c.back}, true);
    EXPECT_EQ(widget.imageName(), QString(c.shown));
    // What the widget paints is the renderer's picture of that name.
    const QImage grabbed = widget.grab().toImage();
    const qreal dpr = grabbed.devicePixelRatio();
    const QImage art = CardRenderer::Shared().Pixmap(c.shown, dpr).toImage();
    ASSERT_EQ(grabbed.size(), art.size());
    // Points are in widget coordinates and scaled to device pixels: at ratio 2, (35, 48) reads
    // pixel (70, 96). All lie well inside the card, away from its transparent corners.
    for (QPoint p : {QPoint(20, 30), QPoint(35, 48), QPoint(50, 70)}) {
      EXPECT_EQ(grabbed.pixel(p * dpr), art.pixel(p * dpr)) << c.shown;
    }
  }
}

TEST(CardWidget, ClickEmitsClicked) {
  CardWidget widget;
  QSignalSpy clicked(&widget, &CardWidget::clicked);
  QSignalSpy double_clicked(&widget, &CardWidget::doubleClicked);
  QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(35, 48));
  EXPECT_EQ(clicked.count(), 1);
  // A simulated double click also sends ordinary presses, so only double_clicked is counted from
  // here on.
  QTest::mouseDClick(&widget, Qt::LeftButton, {}, QPoint(35, 48));
  EXPECT_EQ(double_clicked.count(), 1);
}

}  // namespace
}  // namespace zimbral

int main(int argc, char** argv) {
  // Must come before the QApplication, whose constructor loads the platform plugin. A value
  // already set in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
