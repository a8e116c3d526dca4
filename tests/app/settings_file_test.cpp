// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Storing a choice says whether it was stored: only where the file reads it
// back afterwards, never in a named pipe, a folder, a damaged file or
// through a link that leads nowhere, and what was there is left as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include <sys/stat.h>

#include "app/settings_file.h"

namespace zimbral {
namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  QString In(const char* name) const { return dir_.filePath(QLatin1String(name)); }

  static void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }

  QTemporaryDir dir_;
};

TEST_F(SettingsFileTest, AChoiceIsStoredOnlyWhereItReadsBack) {
  const QByteArray too_large =
      "[General]\nOpponent=Normal\n; " + QByteArray(kMaxSettingsFileBytes, 'x') + "\n";
  const struct {
    const char* what;
    std::function<void(const QString& path)> make;
    bool stored;
  } cases[] = {
      {"no file yet", [](const QString&) {}, true},
      {"a small file", [](const QString& path) { Write(path, "[General]\nOpponent=Normal\n"); },
       true},
      {"a named pipe",
       [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); }, false},
      {"a folder", [](const QString& path) { QDir().mkdir(path); }, false},
      {"a file too large", [&](const QString& path) { Write(path, too_large); }, false},
      {"a link to a file not there yet",
       [this](const QString& path) { QFile::link(In("target.conf"), path); }, true},
      {"a link into a folder that is not there",
       [this](const QString& path) { QFile::link(In("missing/target.conf"), path); }, false},
      {"a file in place of its folder",
       [this](const QString&) { Write(In("folder-file"), "not a folder"); }, false},
  };
  int number = 0;
  for (const auto& c : cases) {
    const bool under_file = QByteArray(c.what) == "a file in place of its folder";
    const QString path = under_file ? In("folder-file") + QStringLiteral("/Zimbral.conf")
                                    : In("case") + QString::number(++number);
    c.make(path);
    const QFileInfo before(path);
    EXPECT_EQ(StoreSetting(path, "Opponent", QStringLiteral("Dificil")), c.stored) << c.what;
    if (c.stored) {
      EXPECT_EQ(StoredSetting(path, "Opponent"), QStringLiteral("Dificil")) << c.what;
    } else if (before.exists()) {
      EXPECT_EQ(QFileInfo(path).size(), before.size()) << c.what << ": left as it was";
    }
    QFile::remove(In("target.conf"));
  }
}

}  // namespace
}  // namespace zimbral
