// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One copy at a time: the later start of the same title stands down and
// brings the running copy to the front, also across processes; a killed copy
// or a lock file that cannot be read blocks nothing; other titles run beside.
// Whatever keeps a later start from reaching the running copy, it runs rather
// than ending unseen. Clients that stay silent or come in crowds cost the
// running copy only a few connections, and not for long.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/one_copy_guard.h"

namespace zimbral {
namespace {

constexpr int kWaitMs = 5000;

class OneCopyGuardTest : public ::testing::Test {
 protected:
  QString Directory() const { return dir_.path(); }

  // Another copy of the program, in its own process, that holds `title`.
  std::unique_ptr<QProcess> StartRunningCopy(const QString& title) {
    auto copy = std::make_unique<QProcess>();
    copy->start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--hold-name"), title, Directory()});
    EXPECT_TRUE(SaysLine(*copy, "first"));
    return copy;
  }

  static bool SaysLine(QProcess& copy, const QByteArray& line, int wait_ms = kWaitMs) {
    while (copy.canReadLine() || copy.waitForReadyRead(wait_ms)) {
      while (copy.canReadLine()) {
        if (copy.readLine().trimmed() == line) return true;
      }
    }
    return false;
  }

  // The running copy's socket, for a client of its own.
  QString SocketPath(const QString& title) const {
    return Directory() + QStringLiteral("/%1-%2.socket").arg(title).arg(::getuid());
  }

  QString LockPath(const QString& title) const {
    return Directory() + QStringLiteral("/%1-%2.lock").arg(title).arg(::getuid());
  }

  // Files whose names start with `title` in the guard's directory.
  QStringList NamesLeft(const QString& title) const {
    return QDir(Directory()).entryList({title + QStringLiteral("-*")}, QDir::Files | QDir::System);
  }

 private:
  QTemporaryDir dir_;
};

TEST_F(OneCopyGuardTest, LaterStartStandsDownOnceTheRunningCopyIsInFront) {
  const auto running = StartRunningCopy(QStringLiteral("Zimbral"));

  OneCopyGuard later(QStringLiteral("Zimbral"), Directory());
  EXPECT_FALSE(later.TakeFirstPlace());
  // The running copy came forward before the later start stood down, so
  // whoever started it finds the window in front as soon as it has ended.
  EXPECT_TRUE(SaysLine(*running, "front", 0));
}

// The launcher's activation token reaches the running copy, which has the
// window to bring forward; what is no single word of text is not passed on.
TEST_F(OneCopyGuardTest, LaterStartPassesItsActivationTokenOn) {
  const auto running = StartRunningCopy(QStringLiteral("Zimbral"));
  const struct {
    const char* token;
    const char* heard;
  } cases[] = {
      {"launcher-1234_TIME5678", "front launcher-1234_TIME5678"},
      {"", "front"},
      {"two words", "front"},
      {"line\nfront evil", "front"},
  };
  for (const auto& c : cases) {
    OneCopyGuard later(QStringLiteral("Zimbral"), Directory());
    EXPECT_FALSE(later.TakeFirstPlace(QString::fromUtf8(c.token))) << c.token;
    EXPECT_TRUE(SaysLine(*running, c.heard, 0)) << c.token;
  }
}

TEST_F(OneCopyGuardTest, LockOfACopyThatHasRunForHoursStillHolds) {
  const auto running = StartRunningCopy(QStringLiteral("Zimbral"));
  const QStringList locks = QDir(Directory()).entryList({QStringLiteral("Zimbral-*.lock")});
  ASSERT_EQ(locks.size(), 1);
  QFile lock(QDir(Directory()).filePath(locks.front()));
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600),
                               QFileDevice::FileModificationTime));

  OneCopyGuard later(QStringLiteral("Zimbral"), Directory());
  EXPECT_FALSE(later.TakeFirstPlace());
  EXPECT_TRUE(SaysLine(*running, "front"));
}

TEST_F(OneCopyGuardTest, CopyKilledWithoutCleaningUpDoesNotBlockTheNextStart) {
  const auto killed = StartRunningCopy(QStringLiteral("Zimbral"));
  killed->kill();
  ASSERT_TRUE(killed->waitForFinished(kWaitMs));
  ASSERT_EQ(NamesLeft(QStringLiteral("Zimbral")).size(), 2) << "the lock and the socket stay";

  const auto next = StartRunningCopy(QStringLiteral("Zimbral"));
  OneCopyGuard later(QStringLiteral("Zimbral"), Directory());
  EXPECT_FALSE(later.TakeFirstPlace());
  EXPECT_TRUE(SaysLine(*next, "front", 0)) << "the next start answers on the killed copy's name";
}

// A lock file left empty or garbled (a crash while it was written, a full
// disk) and held by nobody: the next start takes the name over, and the one
// after it comes to it.
TEST_F(OneCopyGuardTest, ALockFileThatCannotBeReadIsTakenOver) {
  for (const QByteArray& content :
       {QByteArray(), QByteArray("garbage\n"), QByteArray("\x01\xff\x00\x7f", 4)}) {
    QFile lock(LockPath(QStringLiteral("Zimbral")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write(content);
    lock.close();

    const auto running = StartRunningCopy(QStringLiteral("Zimbral"));
    OneCopyGuard later(QStringLiteral("Zimbral"), Directory());
    EXPECT_FALSE(later.TakeFirstPlace()) << content.toHex().toStdString();
    EXPECT_TRUE(SaysLine(*running, "front", 0)) << content.toHex().toStdString();
    running->kill();
    running->waitForFinished(kWaitMs);
  }
}

// What no copy of the game leaves at the lock's or the socket's name (a
// named pipe, a directory) neither holds every start up nor keeps the next
// ones apart: it is moved aside, kept, and the names work again.
TEST_F(OneCopyGuardTest, WhatIsNoLockOrSocketAtTheirNamesIsMovedAside) {
  const QString title = QStringLiteral("Zimbral");
  const struct {
    const char* what;
    QString path;
    bool pipe;
  } cases[] = {
      {"a named pipe at the lock", LockPath(title), true},
      {"a directory at the lock", LockPath(title), false},
      {"a named pipe at the lock's removal lock", LockPath(title) + QStringLiteral(".rmlock"),
       true},
      {"a directory at the socket", SocketPath(title), false},
  };
  for (const auto& c : cases) {
    const QByteArray native = QFile::encodeName(c.path);
    ASSERT_EQ(c.pipe ? ::mkfifo(native.constData(), 0600) : ::mkdir(native.constData(), 0700), 0)
        << c.what;
    const auto running = StartRunningCopy(title);
    OneCopyGuard later(title, Directory());
    EXPECT_FALSE(later.TakeFirstPlace()) << c.what;
    EXPECT_TRUE(SaysLine(*running, "front", 0)) << c.what;
    EXPECT_EQ(
        QDir(Directory())
            .entryList({title + QStringLiteral("-*.moved-*")}, QDir::AllEntries | QDir::System)
            .size(),
        1)
        << c.what << ": what was there is kept";
    running->kill();
    running->waitForFinished(kWaitMs);
    QDir(Directory()).removeRecursively();
    QDir().mkpath(Directory());
  }
}

// The lock names a live process of the game's name that holds no lock on
// it (its number was given again after a restart, to another copy of the
// game): the next start takes the name over rather than waiting for an
// answer that never comes and running beside, at every start from then on.
TEST_F(OneCopyGuardTest, ALockNamingALiveProcessThatHoldsNothingIsTakenOver) {
  QByteArray naming_this_process;
  {
    QLockFile own(Directory() + QStringLiteral("/own.lock"));
    ASSERT_TRUE(own.tryLock(0));
    QFile file(Directory() + QStringLiteral("/own.lock"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    naming_this_process = file.readAll();
  }
  QFile lock(LockPath(QStringLiteral("Zimbral")));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(naming_this_process);
  lock.close();

  const auto running = StartRunningCopy(QStringLiteral("Zimbral"));
  OneCopyGuard later(QStringLiteral("Zimbral"), Directory());
  EXPECT_FALSE(later.TakeFirstPlace());
  EXPECT_TRUE(SaysLine(*running, "front", 0));
}

TEST_F(OneCopyGuardTest, NameIsFreeOnceTheRunningCopyEndsAndOtherTitlesRunBeside) {
  {
    OneCopyGuard ended(QStringLiteral("Zimbral"), Directory());
    ASSERT_TRUE(ended.TakeFirstPlace());
  }
  OneCopyGuard next(QStringLiteral("Zimbral"), Directory());
  EXPECT_TRUE(next.TakeFirstPlace());
  OneCopyGuard renamed(QStringLiteral("Zimbral2"), Directory());
  EXPECT_TRUE(renamed.TakeFirstPlace());
  OneCopyGuard other(QStringLiteral("Truco"), Directory());
  EXPECT_TRUE(other.TakeFirstPlace());
}

// A socket path longer than a local socket can take: no copy can listen, so
// none holds the name, and every start runs.
TEST_F(OneCopyGuardTest, StartsRunWhereNoSocketCanBeMade) {
  const QString deep = Directory() + QStringLiteral("/") + QString(120, QLatin1Char('d'));
  ASSERT_TRUE(QDir().mkpath(deep));
  OneCopyGuard first(QStringLiteral("Zimbral"), deep);
  ASSERT_TRUE(first.TakeFirstPlace());
  OneCopyGuard later(QStringLiteral("Zimbral"), deep);
  EXPECT_TRUE(later.TakeFirstPlace());
}

// The running copy holds the name but answers nothing (stopped, or stuck
// before its window): the later start runs beside it.
TEST_F(OneCopyGuardTest, LaterStartRunsBesideACopyThatDoesNotAnswer) {
  const auto frozen = StartRunningCopy(QStringLiteral("Zimbral"));
  ASSERT_EQ(::kill(static_cast<pid_t>(frozen->processId()), SIGSTOP), 0);
  OneCopyGuard later(QStringLiteral("Zimbral"), Directory());
  EXPECT_TRUE(later.TakeFirstPlace());
  ::kill(static_cast<pid_t>(frozen->processId()), SIGCONT);
}

// A client that sends a flood without a line end is cut off instead of
// growing the game; the running copy still answers the next start.
TEST_F(OneCopyGuardTest, RunningCopyCutsOffAFloodWithoutLineEnd) {
  const auto running = StartRunningCopy(QStringLiteral("Zimbral"));
  QLocalSocket flood;
  flood.connectToServer(SocketPath(QStringLiteral("Zimbral")));
  ASSERT_TRUE(flood.waitForConnected(kWaitMs));
  flood.write(QByteArray(16 << 20, 'x'));
  EXPECT_TRUE(flood.state() == QLocalSocket::UnconnectedState ||
              flood.waitForDisconnected(kWaitMs));

  OneCopyGuard later(QStringLiteral("Zimbral"), Directory());
  EXPECT_FALSE(later.TakeFirstPlace());
  EXPECT_TRUE(SaysLine(*running, "front", 0));
}

// The game ends (the player pressed Esc) while a later start is still
// connected: the running copy closes that connection on its way out, with
// everything the closing needs still there.
TEST_F(OneCopyGuardTest, TheGameEndsCleanlyWithALaterStartStillConnected) {
  QLocalSocket later;
  {
    OneCopyGuard running(QStringLiteral("Zimbral"), Directory());
    ASSERT_TRUE(running.TakeFirstPlace());
    later.connectToServer(SocketPath(QStringLiteral("Zimbral")));
    ASSERT_TRUE(later.waitForConnected(kWaitMs));
    later.write("front\n");
    // The running copy has taken the connection up once it answers.
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.canReadLine(); }, kWaitMs));
    EXPECT_EQ(later.readLine(), "done\n");
  }
  EXPECT_TRUE(later.state() == QLocalSocket::UnconnectedState ||
              later.waitForDisconnected(kWaitMs));
}

// The local sockets that process `pid` has open.
int OpenSockets(qint64 pid) {
  const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
  int sockets = 0;
  for (const QString& name : descriptors.entryList(QDir::System | QDir::NoDotAndDotDot)) {
    char target[PATH_MAX];
    const QByteArray path = QFile::encodeName(descriptors.filePath(name));
    const ssize_t length = ::readlink(path.constData(), target, sizeof target);
    if (length > 0 && QByteArray(target, length).startsWith("socket:")) ++sockets;
  }
  return sockets;
}

TEST_F(OneCopyGuardTest, RunningCopyClosesAConnectionThatSaysNothing) {
  const auto running = StartRunningCopy(QStringLiteral("Zimbral"));
  QLocalSocket silent;
  silent.connectToServer(SocketPath(QStringLiteral("Zimbral")));
  ASSERT_TRUE(silent.waitForConnected(kWaitMs));
  EXPECT_TRUE(silent.waitForDisconnected(2 * kWaitMs));
}

// Many silent clients at once: the running copy keeps only a few of them
// open, and still answers the later start that comes after them all.
TEST_F(OneCopyGuardTest, RunningCopyKeepsOnlyAFewConnectionsOpen) {
  const auto running = StartRunningCopy(QStringLiteral("Zimbral"));
  const int before = OpenSockets(running->processId());
  std::vector<std::unique_ptr<QLocalSocket>> crowd;
  for (int i = 0; i < 64; ++i) {
    crowd.push_back(std::make_unique<QLocalSocket>());
    crowd.back()->connectToServer(SocketPath(QStringLiteral("Zimbral")));
    ASSERT_TRUE(crowd.back()->waitForConnected(kWaitMs)) << i;
  }

  OneCopyGuard later(QStringLiteral("Zimbral"), Directory());
  EXPECT_FALSE(later.TakeFirstPlace());
  EXPECT_TRUE(SaysLine(*running, "front", 0));
  // By the time it answered, the running copy had taken every earlier
  // connection.
  EXPECT_LE(OpenSockets(running->processId()) - before, 10);
}

}  // namespace
}  // namespace zimbral
