// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the dialog tests inside a QApplication, offscreen unless told
// otherwise, so that listing and running them needs no display; the widgets
// present themselves to assistive technology as in the program.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/accessible_views.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zimbral::InstallAccessibleViews();
  return RUN_ALL_TESTS();
}
