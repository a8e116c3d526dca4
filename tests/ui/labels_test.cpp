// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two label kinds: the blinking title's colours and timing, and the
// layers of both labels' text.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPalette>
#include <QTest>

#include "ink.h"
#include "ui/blinking_label.h"
#include "ui/raised_label.h"

namespace zimbral {
namespace {

using testing::InkOf;
using testing::SharpFont;

// No test calls show on its label: the blinking tests read the colour while qWaitFor or qWait runs
// the event loop, and the drawing tests hand the label to InkOf and compare the colours of its top
// and bottom ink. Each layer gets a colour of its own, so a colour found in the ink tells which
// layer drew it.
const QColor kBackground(Qt::white);
const QColor kBlue(Qt::blue);
const QColor kNavy(Qt::darkBlue);

TEST(BlinkingLabel, StartsInWindowTextThenAlternatesBlueAndNavyEvery300Ms) {
  BlinkingLabel label(QStringLiteral("S E I S"));
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, Qt::darkGreen);
  label.setPalette(palette);
  // Red differs from the palette's dark green, so the check after StartBlinking shows that
  // starting replaces a colour set earlier.
  label.setColor(Qt::red);

  label.StartBlinking();
  EXPECT_EQ(label.color(), QColor(Qt::darkGreen));
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return label.color() == kBlue; }, 2000));
  // The bound sits 50 ms under the interval because a timer may fire a little early; restart also
  // begins timing the next phase.
  EXPECT_GE(clock.restart(), 250);
  ASSERT_TRUE(QTest::qWaitFor([&] { return label.color() == kNavy; }, 2000));
  EXPECT_GE(clock.restart(), 250);
  ASSERT_TRUE(QTest::qWaitFor([&] { return label.color() == kBlue; }, 2000));
  EXPECT_GE(clock.elapsed(), 250);
}

TEST(BlinkingLabel, KeepsItsColourWhenNotBlinking) {
  BlinkingLabel label(QStringLiteral("Zimbral V.1.0"));
  label.setColor(kBlue);
  // Two intervals leave room for a stray blink to show itself.
  QTest::qWait(2 * BlinkingLabel::kBlinkIntervalMs);
  EXPECT_EQ(label.color(), kBlue);
  EXPECT_FALSE(label.isBlinking());
}

TEST(BlinkingLabel, ShadowLiesOnePixelRightAndBelowInButtonHighlight) {
  BlinkingLabel label(QStringLiteral("I"));
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, kBackground);
  palette.setColor(QPalette::Light, Qt::red);
  label.setPalette(palette);
  label.setFont(SharpFont());
  label.setColor(kBlue);
  label.resize(label.sizeHint());

  const testing::InkRows ink = InkOf(label, kBackground);
  // The sets must be equal, so a single shadow pixel in the top row would fail.
  EXPECT_EQ(ink.top, QSet<QRgb>{kBlue.rgb()});
  EXPECT_EQ(ink.bottom, QSet<QRgb>{QColor(Qt::red).rgb()});
}

// The highlight peeks out above the text and the shadow below it, so a
// raised label has light top edges and dark bottom edges.
TEST(RaisedLabel, DrawsHighlightAboveAndShadowBelowTheText) {
  RaisedLabel label(QStringLiteral("I"), SharpFont());
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, kBackground);
  label.setPalette(palette);
  label.setHighlightColor(Qt::red);
  label.setShadowColor(Qt::darkGreen);
  label.setTextColor(kBlue);

  const testing::InkRows ink = InkOf(label, kBackground);
  EXPECT_EQ(ink.top, QSet<QRgb>{QColor(Qt::red).rgb()});
  EXPECT_EQ(ink.bottom, QSet<QRgb>{QColor(Qt::darkGreen).rgb()});
  // Only contains is asked here, since highlight and shadow are in the whole ink too.
  EXPECT_TRUE(ink.all.contains(kBlue.rgb()));
}

TEST(RaisedLabel, SizesItselfToItsText) {
  RaisedLabel label(QStringLiteral("Eu"), QFont());  // the inherited font
  const int short_width = label.width();
  label.setText(QStringLiteral("Eu e Você"));
  EXPECT_GT(label.width(), short_width);
  // Measured after the text change, so only the font can account for further growth.
  const int height = label.height();
  label.setFont(SharpFont());
  EXPECT_GT(label.height(), height);
  EXPECT_EQ(label.size(), label.sizeHint());
}

}  // namespace
}  // namespace zimbral
