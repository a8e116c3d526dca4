// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How much the table says by ear is read from the settings file and stored
// there beside the other settings; a word no detail is stored as gives
// "completo" and one line on the error output.
#include "app/speech_detail_setting.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sstream>

#include "app/motion_speed_setting.h"

namespace zimbral {
namespace {

void Write(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content);
}

int GameWarnings(const std::string& error_output) {
  std::istringstream lines(error_output);
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    count += line.find("detail of the speech") != std::string::npos;
  }
  return count;
}

TEST(SpeechDetailSettingTest, ReadsEachDetailAndFallsBackToFullWithOneLineForADamagedOne) {
  const struct {
    const char* content;
    SpeechDetail detail;
    int warning_lines;
  } cases[] = {
      {"", SpeechDetail::Full, 0},
      {"[General]\nSpeech=completo\n", SpeechDetail::Full, 0},
      {"[General]\nSpeech=breve\n", SpeechDetail::Brief, 0},
      {"[General]\nSpeech=Breve\n", SpeechDetail::Full, 1},
      {"[General]\nSpeech=\xff\xfe mudo\n", SpeechDetail::Full, 1},
  };
  QTemporaryDir dir;
  int number = 0;
  // A file of its own for each case: Qt may take two files of one size
  // written within a clock tick for the same.
  for (const auto& c : cases) {
    const QString path = dir.filePath(QStringLiteral("case%1.conf").arg(++number));
    Write(path, c.content);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(StoredSpeechDetail(path), c.detail) << c.content;
    const std::string error_output = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(GameWarnings(error_output), c.warning_lines)
        << c.content << " gave: " << error_output;
  }
}

TEST(SpeechDetailSettingTest, AStoredDetailReadsBackAndLeavesTheOtherSettingsAsTheyWere) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Zimbral.conf"));
  EXPECT_TRUE(StoreSpeechDetail(path, SpeechDetail::Brief));  // no file yet
  EXPECT_EQ(StoredSpeechDetail(path), SpeechDetail::Brief);
  ASSERT_TRUE(StoreMotionSpeed(path, MotionSpeed::Fast));
  EXPECT_TRUE(StoreSpeechDetail(path, SpeechDetail::Full));
  EXPECT_EQ(StoredSpeechDetail(path), SpeechDetail::Full);
  EXPECT_EQ(StoredMotionSpeed(path), MotionSpeed::Fast);
}

}  // namespace
}  // namespace zimbral
