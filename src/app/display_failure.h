// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a start that found no display says: which displays the toolkit
// tried, in its order, and why each failed, as the toolkit told it while it
// tried them.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace zimbral {

// "no display to show the game on: tried the X display ":4242" (...)": from
// what the toolkit said while it opened the display (`said`, in order) and
// the environment it was started in.
QString NoDisplayLine(const QStringList& said, const QProcessEnvironment& environment);

}  // namespace zimbral
