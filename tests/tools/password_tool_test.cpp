// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// zimbral-password as its users meet it: the hash it prints takes the
// password; what the reveal dialog could never take is refused; a hash that
// cannot be written is a failure; endless input is not read to its end; and
// Ctrl-C at the prompt leaves the terminal echoing again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <chrono>
#include <string>
#include <thread>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "app/password_hash.h"

namespace zimbral {
namespace {

constexpr char kTool[] = ZIMBRAL_PASSWORD_TOOL;
constexpr int kWaitMs = 30000;
constexpr int kRefused = 2;
constexpr int kFailed = 1;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // its shadow memory needs an unlimited address space
#else
constexpr bool kSanitized = false;
#endif

struct Ended {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

// Runs the tool; `prepare` sets up its input and output before it starts.
template <typename Prepare>
Ended RunTool(Prepare prepare) {
  QProcess tool;
  prepare(tool);
  tool.start(QString::fromUtf8(kTool), {});
  EXPECT_TRUE(tool.waitForStarted(kWaitMs));
  if (tool.inputChannelMode() != QProcess::ForwardedInputChannel) tool.closeWriteChannel();
  if (!tool.waitForFinished(kWaitMs)) {
    tool.kill();
    tool.waitForFinished(kWaitMs);
    ADD_FAILURE() << "zimbral-password did not end";
    return {};
  }
  EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit) << "zimbral-password crashed";
  return {tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError()};
}

Ended RunWithInput(const QByteArray& input) {
  return RunTool([&input](QProcess& tool) {
    QObject::connect(&tool, &QProcess::started, [&tool, &input] { tool.write(input); });
  });
}

// The longest passwords the dialog takes (255 UTF-16 units), a line ended
// the Windows way, a last line without its end, and a file whose editor put
// a byte-order mark before the password: the mark is no part of what is
// hashed, just as it is no part of what is counted.
TEST(PasswordTool, PrintsAHashThatTakesThePassword) {
  const QByteArray plain = QString::fromUtf8("abre-te sésamo").toUtf8();
  const QByteArray longest(255, 'a');
  const QByteArray longest_wide = QString::fromUtf8("😀").repeated(127).toUtf8() + "a";
  const QByteArray mark = "\xef\xbb\xbf";
  const struct {
    QByteArray line;
    QByteArray password;
  } cases[] = {{plain + "\n", plain},
               {longest + "\r\n", longest},
               {longest_wide, longest_wide},
               {mark + plain + "\n", plain},
               {mark + longest + "\n", longest}};
  for (const auto& c : cases) {
    const Ended ended = RunWithInput(c.line);
    ASSERT_EQ(ended.status, 0) << ended.err.toStdString();
    ASSERT_TRUE(ended.out.endsWith('\n'));
    const auto hash = PasswordHash::Parse(ended.out.chopped(1).toStdString());
    ASSERT_TRUE(hash) << ended.out.toStdString();
    EXPECT_TRUE(hash->Accepts(c.password.toStdString())) << c.line.toStdString();
    EXPECT_FALSE(hash->Accepts((mark + c.password).toStdString())) << c.line.toStdString();
  }
}

TEST(PasswordTool, RefusesWhatTheRevealDialogCouldNeverTake) {
  for (const QByteArray& line : {
           QByteArray("\n"),
           QByteArray(256, 'a') + "\n",
           QString::fromUtf8("😀").repeated(128).toUtf8() + "\n",  // 256 UTF-16 units
           QByteArray("abre\0te", 7) + "\n",
           QByteArray("abre-te s\xe9samo\n"),  // Latin-1, not UTF-8
           QByteArray("\xc0\xaf\n"),           // an overlong encoding
           QByteArray("\xed\xa0\x80\n"),       // a lone surrogate
           QByteArray("caf\xe9\n"),            // a letter cut off at the end
           QByteArray("caf\xc3"),               // the same, without a line end
           QByteArray("\xef\xbb\xbf\n"),       // only a byte-order mark: empty
       }) {
    const Ended ended = RunWithInput(line);
    EXPECT_EQ(ended.status, kRefused) << line.toStdString();
    EXPECT_TRUE(ended.out.isEmpty()) << line.toStdString();
    EXPECT_TRUE(ended.err.startsWith("zimbral-password: a senha ")) << ended.err.toStdString();
  }
}

TEST(PasswordTool, AHashThatCannotBeWrittenIsAFailure) {
  const Ended ended = RunTool([](QProcess& tool) {
    QObject::connect(&tool, &QProcess::started, [&tool] { tool.write("abre-te sésamo\n"); });
    tool.setStandardOutputFile(QStringLiteral("/dev/full"));
  });
  EXPECT_EQ(ended.status, kFailed);
  EXPECT_TRUE(ended.err.contains("escrever")) << ended.err.toStdString();
}

// Endless input without a line end: refused after a short read, not read
// until memory runs out (the address space is capped so that a fault shows
// quickly instead of filling the machine).
TEST(PasswordTool, EndlessInputIsNotReadToItsEnd) {
  const Ended ended = RunTool([](QProcess& tool) {
    tool.setStandardInputFile(QStringLiteral("/dev/zero"));
    tool.setChildProcessModifier([] {
      if (kSanitized) return;
      const rlimit cap{1L << 31, 1L << 31};
      ::setrlimit(RLIMIT_AS, &cap);
    });
  });
  EXPECT_EQ(ended.status, kRefused);
  EXPECT_TRUE(ended.err.contains("longa demais")) << ended.err.toStdString();
}

// Reads what the tool writes to the terminal until `text` has come.
bool WaitForText(int terminal, const std::string& text) {
  std::string seen;
  while (seen.find(text) == std::string::npos) {
    pollfd ready{terminal, POLLIN, 0};
    if (::poll(&ready, 1, kWaitMs) != 1) return false;
    char chunk[256];
    const ssize_t got = ::read(terminal, chunk, sizeof chunk);
    if (got <= 0) return false;
    seen.append(chunk, static_cast<std::size_t>(got));
  }
  return true;
}

bool Echoes(int terminal) {
  termios modes{};
  ::tcgetattr(terminal, &modes);
  return (modes.c_lflag & ECHO) != 0;
}

// Waits for `child` to end; its wait status, or -1 when it did not end.
int WaitForEnd(pid_t child) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status;
}

TEST(PasswordTool, CtrlCAtThePromptLeavesTheTerminalEchoing) {
  int master = -1;
  int terminal = -1;
  ASSERT_EQ(::openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {  // the tool, with the terminal as its own
    ::setsid();
    ::ioctl(terminal, TIOCSCTTY, 0);
    for (int fd = 0; fd < 3; ++fd) ::dup2(terminal, fd);
    ::execl(kTool, kTool, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ASSERT_TRUE(WaitForText(master, "Nova senha: "));
  for (int tries = 0; Echoes(terminal) && tries < kWaitMs / 10; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(Echoes(terminal)) << "the password is typed unseen";

  ASSERT_EQ(::write(master, "\x03", 1), 1);  // Ctrl-C
  const int status = WaitForEnd(child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
  EXPECT_TRUE(Echoes(terminal));
  ::close(master);
  ::close(terminal);
}

}  // namespace
}  // namespace zimbral

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
