// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reveal password is read from the settings file as the player writes it
// there; anything but a password hash of bearable costs in a small regular
// file leaves the default password in force, and neither a named pipe in
// place of the file nor a huge file holds up the start.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/reveal_password_setting.h"

namespace zimbral {
namespace {

class RevealPasswordSettingTest : public ::testing::Test {
 protected:
  // The reveal password read from a settings file holding `content`.
  PasswordHash ReadFrom(const QByteArray& content) const {
    QFile file(path_);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    return RevealPassword(path_);
  }

  QTemporaryDir dir_;
  const QString path_ = dir_.filePath(QStringLiteral("Zimbral.conf"));
};

TEST_F(RevealPasswordSettingTest, LivesInTheUsersZimbralConfigFile) {
  const QSettings settings(QStringLiteral("Zimbral"), QStringLiteral("Zimbral"));
  EXPECT_EQ(SettingsFilePath(), settings.fileName());
  EXPECT_TRUE(SettingsFilePath().endsWith(QStringLiteral("/Zimbral/Zimbral.conf")));
}

TEST_F(RevealPasswordSettingTest, AStoredHashReplacesTheDefaultPasswordQuotedOrNot) {
  const QByteArray hash = QByteArray::fromStdString(PasswordHash::Make("abre-te sésamo")->Text());
  for (const QByteArray& value : {hash, '"' + hash + '"', "  " + hash + "  "}) {
    const PasswordHash read = ReadFrom("[General]\nRevealPassword=" + value + "\n");
    EXPECT_EQ(read.Text(), hash.toStdString()) << value.toStdString();
  }
  const PasswordHash read = ReadFrom("[General]\nRevealPassword=" + hash + "\n");
  EXPECT_TRUE(read.Accepts("abre-te sésamo"));
  EXPECT_FALSE(read.Accepts("pequeno gafanho"));
}

TEST_F(RevealPasswordSettingTest, MissingOrGarbledValuesLeaveTheDefaultPassword) {
  for (const char* content : {
           "",
           "[General]\nOther=1\n",
           "[General]\nRevealPassword=\n",
           "[General]\nRevealPassword=pequeno gafanho\n",
           "[General]\nRevealPassword=$argon2id$v=19$m=65536,t=2,p=1$Sgp3L9Rv\n",
           "[General]\nRevealPassword=\"$argon2id$v=19\", \"$argon2id$v=19\"\n",
           "[Outro]\nRevealPassword=$argon2id$v=19$m=65536,t=2,p=1$Sgp3L9Rv4wmPUX/wCfzChw$"
           "BQcNGYI8Tk5HIXvn+b2EVtadIBqWhWsfXElTvtYyX2A\n",
           // Costs that would freeze the reveal or take gigabytes.
           "[General]\nRevealPassword=$argon2id$v=19$m=65536,t=4294967295,p=1$Sgp3L9Rv4wmPUX/"
           "wCfzChw$BQcNGYI8Tk5HIXvn+b2EVtadIBqWhWsfXElTvtYyX2A\n",
           "[General]\nRevealPassword=$argon2id$v=19$m=2097152,t=2,p=1$Sgp3L9Rv4wmPUX/"
           "wCfzChw$BQcNGYI8Tk5HIXvn+b2EVtadIBqWhWsfXElTvtYyX2A\n",
       }) {
    EXPECT_EQ(ReadFrom(content).Text(), kDefaultRevealPasswordHash) << content;
  }
}

TEST_F(RevealPasswordSettingTest, AVerifierOfTheOldFormIsRefusedWithAWord) {
  static QString said;
  said.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { said += text; });
  const PasswordHash read = ReadFrom(
      "[General]\nRevealPassword=sha256:b483a0e1632da6c082c3edc2af44ace2:"
      "f231d678b1d7979cfd604d795abc0b1df0d5ff8cce72c2d357ac46d285a9ad5e\n");
  qInstallMessageHandler(previous);
  EXPECT_EQ(read.Text(), kDefaultRevealPasswordHash);
  EXPECT_TRUE(said.contains(QStringLiteral("old sha256 form"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("zimbral-password"))) << said.toStdString();
}

// A settings file of the largest size is read; one byte more, or a gigabyte
// (sparse, so that the test writes nothing), is damaged and not read at all.
TEST_F(RevealPasswordSettingTest, AFileLargerThanTheBoundIsDamaged) {
  const QByteArray hash = QByteArray::fromStdString(PasswordHash::Make("abre-te sésamo")->Text());
  const QByteArray setting = "[General]\nRevealPassword=" + hash + "\n";
  const auto padded = [&setting](qint64 size) {
    return setting + "; " + QByteArray(size - setting.size() - 3, 'x') + "\n";
  };
  EXPECT_EQ(ReadFrom(padded(kMaxSettingsFileBytes)).Text(), hash.toStdString());
  EXPECT_EQ(ReadFrom(padded(kMaxSettingsFileBytes + 1)).Text(), kDefaultRevealPasswordHash);

  ReadFrom(setting);
  ASSERT_TRUE(QFile::resize(path_, qint64{1} << 30));
  EXPECT_EQ(RevealPassword(path_).Text(), kDefaultRevealPasswordHash);
}

// A named pipe, a directory or a link to a pipe where the file belongs: the
// default at once, never waiting for a writer.
TEST_F(RevealPasswordSettingTest, OnlyARegularFileIsRead) {
  const QString pipe = dir_.filePath(QStringLiteral("pipe.conf"));
  const QString folder = dir_.filePath(QStringLiteral("folder.conf"));
  const QString link = dir_.filePath(QStringLiteral("link.conf"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
  ASSERT_TRUE(QFile::link(pipe, link));
  for (const QString& path : {pipe, folder, link}) {
    auto read = std::async(std::launch::async, [path] { return RevealPassword(path).Text(); });
    if (read.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
      // Give the blocked reader a writer so that the test can end.
      ::close(::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK));
      ADD_FAILURE() << "reading " << path.toStdString() << " blocked";
    }
    EXPECT_EQ(read.get(), kDefaultRevealPasswordHash) << path.toStdString();
  }
}

// The file is swapped for a named pipe and back, again and again, while the
// game reads it: whatever is found where it is opened, no reading waits for
// a writer, and each finds the password or the default.
TEST_F(RevealPasswordSettingTest, AFileSwappedForANamedPipeWhileItIsReadBlocksNothing) {
  const QByteArray hash = QByteArray::fromStdString(PasswordHash::Make("abre-te sésamo")->Text());
  ReadFrom("[General]\nRevealPassword=" + hash + "\n");
  const QByteArray plain = QFile::encodeName(dir_.filePath(QStringLiteral("plain")));
  const QByteArray pipe = QFile::encodeName(dir_.filePath(QStringLiteral("pipe")));
  const QByteArray swap = QFile::encodeName(dir_.filePath(QStringLiteral("swap")));
  const QByteArray path = QFile::encodeName(path_);
  ASSERT_EQ(::link(path.constData(), plain.constData()), 0);
  ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);

  constexpr int kReadings = 300;
  std::atomic<int> wrong = 0;
  auto readings = std::async(std::launch::async, [&] {
    for (int i = 0; i < kReadings; ++i) {
      const std::string read = RevealPassword(path_).Text();
      wrong += read != hash.toStdString() && read != kDefaultRevealPasswordHash;
    }
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool blocked = false;
  while (readings.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
    if (std::chrono::steady_clock::now() > deadline) {
      blocked = true;
      // Give the blocked reader a writer so that the test can end.
      ::close(::open(pipe.constData(), O_WRONLY | O_NONBLOCK));
    }
    for (const QByteArray& next : {pipe, plain}) {
      ::unlink(swap.constData());
      ASSERT_EQ(::link(next.constData(), swap.constData()), 0);
      ASSERT_EQ(::rename(swap.constData(), path.constData()), 0);
    }
  }
  readings.get();
  EXPECT_FALSE(blocked) << "a reading waited for a writer to the named pipe";
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace zimbral
