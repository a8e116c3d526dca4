// One copy at a time: the later start of the same title stands down and
// brings the running copy to the front, also across processes; a killed copy
// blocks nothing; other titles run beside. Whatever keeps a later start from
// reaching the running copy, it runs rather than ending unseen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include <signal.h>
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

}  // namespace
}  // namespace zimbral
