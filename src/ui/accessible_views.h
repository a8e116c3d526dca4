// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the game's own widgets present themselves to assistive technology:
// the table is a window, a card view is a picture (or a button where a click
// does something) named by what it shows, and the drawn captions and titles
// are text named by what they read.
#pragma once

class QWidget;

namespace zimbral {

// Registers the accessible interfaces of the game's widgets with Qt. Call it
// once, before the windows are shown.
void InstallAccessibleViews();

// Tells assistive technology that `decoration` is not there to be seen: a
// bevel or an icon that only adorns what stands beside it.
void HideFromAssistiveTechnology(QWidget* decoration);

// Tells assistive technology that `title` is a heading, named by its
// accessible name and followed by its description: a screen reader lands on
// it and jumps from one heading to the next.
void PresentAsHeading(QWidget* title);

// Makes assistive technology see `widget` anew after a change in what it is,
// such as a text field turned into a password field: the way it presented
// itself before may already have been read.
void PresentAnew(QWidget* widget);

}  // namespace zimbral
