// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the shell tests inside a QApplication, offscreen unless told otherwise.
// Started as `app_tests --hold-name TITLE DIR` it is instead the other copy of
// the program that the one-copy tests need: it takes the name, says "first"
// or "second" on standard output, and while it runs says "front" whenever it
// is asked to come to the front, followed by the activation token it was
// given, if any.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <cstring>

#include "app/one_copy_guard.h"

namespace {

int HoldName(const QString& title, const QString& directory) {
  zimbral::OneCopyGuard guard(title, directory);
  if (!guard.TakeFirstPlace()) {
    std::puts("second");
    return 0;
  }
  QObject::connect(&guard, &zimbral::OneCopyGuard::FrontRequested, [](const QString& token) {
    std::puts(token.isEmpty() ? "front" : qPrintable(QStringLiteral("front ") + token));
    std::fflush(stdout);
  });
  std::puts("first");
  std::fflush(stdout);
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool holds_name = argc == 4 && std::strcmp(argv[1], "--hold-name") == 0;
  if (!holds_name) testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  if (holds_name) return HoldName(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  return RUN_ALL_TESTS();
}
