// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game's windows appear on the screen: by their frame, title bar
// included, and always inside the free area of their screen (the part that
// panels leave), whatever the scale and the screen's size.
#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

class QWidget;

namespace zimbral {

// The frame `frame` moved so that it lies inside `area`, by as little as
// possible; a frame larger than the area keeps its top-left corner in it.
QRect KeptInside(QRect frame, const QRect& area);

// Has the top-level `window` sit, frame and all, in the middle of its
// screen's free area when it is first shown.
void CenterOnScreen(QWidget* window);
// Has the top-level `window` put its frame's top-left corner at `at` when it
// is first shown, or as near as keeps it on its screen's free area.
void PlaceOnScreen(QWidget* window, QPoint at);
// Has the top-level `window` put its frame's top-left corner at `at` in the
// client area of the window it belongs to when it is first shown, or as near
// as keeps it on its screen's free area; without one, in the middle.
void PlaceOverOwner(QWidget* window, QPoint at);

}  // namespace zimbral
