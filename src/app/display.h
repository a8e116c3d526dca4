// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening the display. Where none can be reached, the toolkit would end the
// program with an abort and a core dump, advising to reinstall it; instead
// the program says in one line that there is no display, which displays
// were tried and why each failed, and ends with status 1.
#pragma once

#include <QApplication>
#include <memory>

namespace zimbral {

// The application on the display; does not return when there is none.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv);

}  // namespace zimbral
