// The directory that holds the running copy's names is the user's alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/private_directory.h"

namespace zimbral {
namespace {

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

  const QFileDevice::Permissions owner_only = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                              QFileDevice::WriteUser | QFileDevice::ExeUser;
  for (const QString& made : {fresh, open}) {
    EXPECT_TRUE(MakePrivateDirectory(made)) << made.toStdString();
    EXPECT_EQ(QFileInfo(made).permissions(), owner_only) << made.toStdString();
  }
  for (const QString& refused : {file, link}) {
    EXPECT_FALSE(MakePrivateDirectory(refused)) << refused.toStdString();
  }
}

}  // namespace
}  // namespace zimbral
