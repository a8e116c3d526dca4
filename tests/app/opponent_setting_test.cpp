// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chosen opponent as the settings file keeps it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/opponent_setting.h"

namespace zimbral {
namespace {

struct StoredCase {
  const char* file;  // the settings file's text; nullptr: no file
  Opponent read;
};

TEST(OpponentSetting, ReadsNormalUnlessDificilIsStored) {
  const StoredCase cases[] = {
      {nullptr, Opponent::Normal},
      {"[General]\nRevealPassword=x\n", Opponent::Normal},
      {"[General]\nOpponent=Dificil\n", Opponent::Dificil},
      {"[General]\nOpponent=Normal\n", Opponent::Normal},
      {"[General]\nOpponent=Dificilissimo\n", Opponent::Normal},  // unknown
      {"[General]\nOpponent=\xff\xfe\n", Opponent::Normal},         // damaged
  };
  for (const StoredCase& c : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zimbral.conf"));
    if (c.file) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.file);
    }
    EXPECT_EQ(StoredOpponent(path), c.read) << (c.file ? c.file : "no file");
  }
}

TEST(OpponentSetting, AChoiceStoredIsReadBackBesideThePassword) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Zimbral.conf"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[General]\nRevealPassword=kept\n");
  file.close();
  StoreOpponent(path, Opponent::Dificil);
  EXPECT_EQ(StoredOpponent(path), Opponent::Dificil);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("RevealPassword=kept"));
}

// What the file holds is told quoted, cut short and with its control bytes
// shown escaped, whatever it is: nothing from the file reaches the terminal
// as it is, and a list is told as it was written.
TEST(OpponentSetting, AnUnknownOpponentIsToldQuotedCutAndEscaped) {
  const struct {
    QByteArray stored;
    const char* told;  // what the line shows of it
  } cases[] = {
      {"Dificilissimo", "\"Dificilissimo\""},
      {"Dificil,Normal", "\"Dificil,Normal\""},
      {"\x1b]2:pwned\x07\x1b[31m", "\"\\x1b]2:pwned\\x07\\x1b[31m\""},
      {QByteArray(60000, 'x'),
       "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" (60000 characters)"},
  };
  for (const auto& c : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zimbral.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nOpponent=" + c.stored + "\n");
    file.close();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(StoredOpponent(path), Opponent::Normal);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.told), std::string::npos) << said.substr(0, 300);
    EXPECT_LT(said.size(), 300u) << said.substr(0, 300);
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
  }
}

}  // namespace
}  // namespace zimbral
