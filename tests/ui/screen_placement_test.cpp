// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows stay on the free area of their screen: a frame that would stick out
// moves back by as little as it takes.
#include <gtest/gtest.h>

#include <QRect>

#include "ui/screen_placement.h"

namespace zimbral {
namespace {

TEST(ScreenPlacement, AFrameStickingOutMovesBackInsideTheFreeArea) {
  const QRect area(0, 24, 640, 488);  // a panel takes the top 24 pixels
  struct Case {
    const char* what;
    QRect frame;
    QPoint expected;
  };
  const Case cases[] = {
      {"inside stays", {203, 291, 100, 100}, {203, 291}},
      {"past the right edge", {203, 100, 495, 230}, {145, 100}},
      {"past the bottom", {100, 400, 200, 230}, {100, 282}},
      {"above the panel and left of the screen", {-30, 0, 100, 100}, {0, 24}},
      {"larger than the area keeps its top-left on it", {100, 100, 700, 600}, {0, 24}},
  };
  for (const Case& c : cases) {
    const QRect kept = KeptInside(c.frame, area);
    EXPECT_EQ(kept.topLeft(), c.expected) << c.what;
    EXPECT_EQ(kept.size(), c.frame.size()) << c.what;
  }
}

}  // namespace
}  // namespace zimbral
