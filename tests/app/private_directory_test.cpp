// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The directory that holds the running copy's names is the user's alone,
// whatever another user put in the temporary folder first.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <optional>

#include <fcntl.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/private_directory.h"

namespace zimbral {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;

bool IsPrivate(const QString& path) {
  const QFileInfo info(path);
  return info.isDir() && !info.isSymLink() && info.ownerId() == ::getuid() &&
         info.permissions() == kOwnerOnly;
}

// Sets environment variables for one test and puts them back after it.
class ScopedEnvironment {
 public:
  void Set(const char* name, const std::optional<QString>& value) {
    if (!saved_.contains(name)) {
      saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    if (value) {
      qputenv(name, QFile::encodeName(*value));
    } else {
      qunsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        qputenv(name.c_str(), *value);
      } else {
        qunsetenv(name.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<QByteArray>> saved_;
};

// What another local user leaves at `path` first: a directory open to all
// and theirs when the tests run as root, else a file.
void Squat(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  if (::getuid() != 0) {
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
    return;
  }
  ASSERT_EQ(::mkdir(native.constData(), 0777), 0);
  ASSERT_EQ(::chmod(native.constData(), 0777), 0);
  ASSERT_EQ(::chown(native.constData(), 65534, 65534), 0);
}

TEST(PrivateDirectory, IsTheUsersOwnWithNoAccessForOthers) {
  QTemporaryDir base;
  const QString fresh = base.filePath(QStringLiteral("fresh"));
  const QString open = base.filePath(QStringLiteral("open"));
  const QString file = base.filePath(QStringLiteral("file"));
  const QString link = base.filePath(QStringLiteral("link"));
  ASSERT_TRUE(QDir().mkdir(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                     QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther));
  ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
  ASSERT_TRUE(QFile::link(open, link));

  for (const QString& made : {fresh, open}) {
    EXPECT_TRUE(MakePrivateDirectory(made)) << made.toStdString();
    EXPECT_EQ(QFileInfo(made).permissions(), kOwnerOnly) << made.toStdString();
  }
  for (const QString& refused : {file, link}) {
    EXPECT_FALSE(MakePrivateDirectory(refused)) << refused.toStdString();
  }
}

class UserRuntimeDirectoryTest : public ::testing::Test {
 protected:
  UserRuntimeDirectoryTest() {
    QDir().mkpath(temp_);
    environment_.Set("TMPDIR", temp_);
    environment_.Set("XDG_CACHE_HOME", cache_);
  }

  QString Base(const char* name) const { return base_.filePath(QLatin1String(name)); }

  QTemporaryDir base_;
  const QString temp_ = Base("tmp");
  const QString cache_ = Base("cache");
  const QString own_name_ = QStringLiteral("/zimbral-%1").arg(::getuid());
  ScopedEnvironment environment_;
};

TEST_F(UserRuntimeDirectoryTest, TheSessionsDirectoryOnlyWhenItIsTheUsersOwnWithMode0700) {
  const QString own = Base("own");
  const QString open = Base("open");
  ASSERT_EQ(::mkdir(QFile::encodeName(own).constData(), 0700), 0);
  ASSERT_EQ(::mkdir(QFile::encodeName(open).constData(), 0700), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);

  environment_.Set("XDG_RUNTIME_DIR", own);
  EXPECT_EQ(UserRuntimeDirectory().toStdString(), own.toStdString());
  environment_.Set("XDG_RUNTIME_DIR", open);
  EXPECT_EQ(UserRuntimeDirectory().toStdString(), (temp_ + own_name_).toStdString());
  EXPECT_EQ(QFileInfo(open).permissions() & QFileDevice::ReadOther, QFileDevice::ReadOther)
      << "the session's directory is left as it is";
}

// A session's directory so deep that the running copy's socket would not
// fit a local socket's address: the temporary folder's, where it fits, so
// that the one-copy rule still holds.
TEST_F(UserRuntimeDirectoryTest, ASessionsDirectoryTooDeepForTheSocketLeadsToTheTemporaryFolder) {
  const QString deep = Base("run") + QStringLiteral("/") + QString(150, QLatin1Char('r'));
  ASSERT_TRUE(QDir().mkpath(deep));
  ASSERT_EQ(::chmod(QFile::encodeName(deep).constData(), 0700), 0);
  environment_.Set("XDG_RUNTIME_DIR", deep);
  EXPECT_EQ(UserRuntimeDirectory().toStdString(), (temp_ + own_name_).toStdString());
}

// Marks a directory immutable, as `chattr +i` does, for as long as it lives:
// nothing can be made in it, whoever asks. Only root may do so.
class ImmutableDirectory {
 public:
  explicit ImmutableDirectory(const QString& path)
      : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY)) {
    made_ = fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) == 0 && SetFlags(flags_ | FS_IMMUTABLE_FL);
  }
  ~ImmutableDirectory() {
    if (made_) SetFlags(flags_);
    if (fd_ >= 0) ::close(fd_);
  }
  ImmutableDirectory(const ImmutableDirectory&) = delete;
  ImmutableDirectory& operator=(const ImmutableDirectory&) = delete;

  bool Made() const { return made_; }

 private:
  bool SetFlags(int flags) const { return ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0; }

  int fd_;
  int flags_ = 0;
  bool made_ = false;
};

// The session's directory is the user's own with mode 0700 but nothing can
// be made in it (a read-only or immutable file system): the temporary
// folder's, so that the one-copy rule still holds.
TEST_F(UserRuntimeDirectoryTest, ASessionsDirectoryThatCannotBeWrittenLeadsToTheTemporaryFolder) {
  const QString own = Base("own");
  ASSERT_EQ(::mkdir(QFile::encodeName(own).constData(), 0700), 0);
  const ImmutableDirectory unwritable(own);
  if (!unwritable.Made()) GTEST_SKIP() << "only root can make a directory immutable";
  environment_.Set("XDG_RUNTIME_DIR", own);
  EXPECT_EQ(UserRuntimeDirectory().toStdString(), (temp_ + own_name_).toStdString());
}

// Another user took every name the game could use in the temporary folder
// (the toolkit's fallback runtime directory too): the game still gets a
// directory of its own, so that the one-copy rule holds.
TEST_F(UserRuntimeDirectoryTest, NamesTakenInTheTemporaryFolderLeadToTheCacheFolder) {
  environment_.Set("XDG_RUNTIME_DIR", std::nullopt);
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  Squat(temp_ + own_name_);
  Squat(temp_ + QStringLiteral("/runtime-") + QFile::decodeName(user->pw_name));

  const QString directory = UserRuntimeDirectory();
  EXPECT_EQ(directory.toStdString(), (cache_ + own_name_).toStdString());
  EXPECT_TRUE(IsPrivate(directory)) << directory.toStdString();
  EXPECT_EQ(UserRuntimeDirectory(), directory) << "every start finds the same one";
}

// Nor does it need the environment to say where the user's home is: with
// neither a session's directory nor HOME, and the temporary folder's name
// taken by another user, the cache folder in the home the user's account
// names holds the names.
TEST_F(UserRuntimeDirectoryTest, NamesTakenWithoutHomeOrSessionLeadToTheAccountsHome) {
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  const QString expected = QFile::decodeName(user->pw_dir) + QStringLiteral("/.cache") + own_name_;
  const bool was_there = QFileInfo::exists(expected);
  environment_.Set("XDG_RUNTIME_DIR", std::nullopt);
  environment_.Set("XDG_CACHE_HOME", std::nullopt);
  environment_.Set("HOME", std::nullopt);
  Squat(temp_ + own_name_);

  const QString directory = UserRuntimeDirectory();
  EXPECT_EQ(directory.toStdString(), expected.toStdString());
  EXPECT_TRUE(IsPrivate(directory)) << directory.toStdString();
  if (!was_there) QDir(expected).removeRecursively();
}

}  // namespace
}  // namespace zimbral
