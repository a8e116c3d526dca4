// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The speed of the cards is read from the settings file and stored there
// beside the reveal password; a word no speed is stored as gives "normal"
// and one line on the error output.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sstream>
#include <algorithm>

#include "app/motion_speed_setting.h"
#include "app/reveal_password_setting.h"

namespace zimbral {
namespace {

class MotionSpeedSettingTest : public ::testing::Test {
 protected:
  static void Write(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  }

  QTemporaryDir dir_;
  const QString path_ = dir_.filePath(QStringLiteral("Zimbral.conf"));
};

// The game's own lines among what went to the error output (Qt may add its
// own, such as where it found no runtime directory).
int GameWarnings(const std::string& error_output) {
  std::istringstream lines(error_output);
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    count += line.find("speed of the cards") != std::string::npos;
  }
  return count;
}

TEST_F(MotionSpeedSettingTest, ReadsEachSpeedAndFallsBackToNormalWithOneLineForADamagedOne) {
  const struct {
    const char* content;
    MotionSpeed speed;
    int warning_lines;
  } cases[] = {
      {"", MotionSpeed::Normal, 0},
      {"[General]\nMotionSpeed=normal\n", MotionSpeed::Normal, 0},
      {"[General]\nMotionSpeed=rapida\n", MotionSpeed::Fast, 0},
      {"[General]\nMotionSpeed=sem-animacao\n", MotionSpeed::Off, 0},
      {"[General]\nMotionSpeed=\xff\xfe turbo\n", MotionSpeed::Normal, 1},
      {"[General]\nMotionSpeed=Rapida\n", MotionSpeed::Normal, 1},
  };
  // Each case has a file of its own: Qt keeps what it read of a settings
  // file and reads it again only when its size or time has changed, and two
  // files of one size written within the same clock tick look alike to it.
  int number = 0;
  for (const auto& c : cases) {
    const QString path = dir_.filePath(QStringLiteral("case%1.conf").arg(++number));
    Write(path, c.content);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(StoredMotionSpeed(path), c.speed) << c.content;
    const std::string error_output = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(GameWarnings(error_output), c.warning_lines) << c.content << " gave: " << error_output;
  }
}

TEST_F(MotionSpeedSettingTest, AStoredSpeedReadsBackAndLeavesTheRevealPasswordAsItWas) {
  EXPECT_TRUE(StoreMotionSpeed(path_, MotionSpeed::Fast));  // no file yet
  EXPECT_EQ(StoredMotionSpeed(path_), MotionSpeed::Fast);

  // Written by hand without quotes, the hash reads as a list split at its
  // commas; storing the speed must not spoil it.
  const std::optional<PasswordHash> made = PasswordHash::Make("outra senha");
  ASSERT_TRUE(made);
  Write(path_, "[General]\nRevealPassword=" + QByteArray::fromStdString(made->Text()) + "\n");
  ASSERT_EQ(RevealPassword(path_).Text(), made->Text());
  EXPECT_TRUE(StoreMotionSpeed(path_, MotionSpeed::Off));
  EXPECT_EQ(StoredMotionSpeed(path_), MotionSpeed::Off);
  EXPECT_EQ(RevealPassword(path_).Text(), made->Text());
}

}  // namespace
}  // namespace zimbral
