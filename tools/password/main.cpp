// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// zimbral-password: reads a new reveal password from standard input (never
// from the command line, which other users can see) and prints its hash, to
// be stored as the RevealPassword setting. On a terminal it asks without
// echoing what is typed, and the terminal is set back however it ends.
//
// It refuses (status 2) a password the reveal dialog could never take:
// empty, longer than the dialog's field, holding a NUL or bytes that are not
// UTF-8 (a letter cut off at the end included). A byte-order mark before the
// password, as some editors write at the start of a file, is not part of it. It fails (status 1) when the hash cannot be made or written.
#include <QByteArray>
#include <QStringDecoder>

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "app/password_hash.h"
#include "ui/text_input_dialog.h"

namespace {

constexpr int kRefused = 2;
constexpr int kFailed = 1;
// The longest line read: more than any password the dialog's field can hold
// takes in UTF-8, so a longer line is refused without reading it all.
constexpr qsizetype kMaxLineBytes = 4 * zimbral::TextInputDialog::kMaxLength + 2;

// The terminal as it was before echo was switched off, for the signal
// handler that sets it back when Ctrl-C (or another signal) ends the tool.
termios saved_terminal;

void RestoreTerminalAndDie(int signal_number) {
  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
  static constexpr char kNewLine[] = "\n";
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kNewLine, 1);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// Switches echo off on the terminal, until the returned guard ends; the
// signals that end the tool set the terminal back first.
class QuietTerminal {
 public:
  QuietTerminal() {
    ::tcgetattr(STDIN_FILENO, &saved_terminal);
    for (int signal_number : kEndingSignals) ::signal(signal_number, RestoreTerminalAndDie);
    termios quiet = saved_terminal;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  ~QuietTerminal() {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
    for (int signal_number : kEndingSignals) ::signal(signal_number, SIG_DFL);
    std::fputc('\n', stderr);
  }
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;

 private:
  static constexpr int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
};

// One line of standard input without its line end; nothing when it is
// longer than kMaxLineBytes.
std::optional<QByteArray> ReadLine() {
  QByteArray line;
  for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
    if (line.size() == kMaxLineBytes) return std::nullopt;
    line.append(static_cast<char>(c));
  }
  if (line.endsWith('\r')) line.chop(1);
  return line;
}

std::optional<QByteArray> ReadPassword() {
  if (::isatty(STDIN_FILENO) == 0) return ReadLine();
  std::fputs("Nova senha: ", stderr);
  const QuietTerminal quiet;
  return ReadLine();
}

// The password as the reveal dialog would hand it over: the line decoded as
// UTF-8, a byte-order mark at its start left out (it marks how a file is
// encoded, not a letter of the password). The hash is made of exactly this
// text, so that what is checked below is what is hashed.
struct Password {
  QString text;
  bool is_utf8 = false;
};

Password Decode(const QByteArray& line) {
  // Stateless: a sequence cut off at the end of the line is an error, not
  // the start of a letter that never comes.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(line);
  if (text.startsWith(QChar::ByteOrderMark)) text.remove(0, 1);
  return {text, !utf8.hasError()};
}

// Why the dialog could never take `password`; nothing when it could.
const char* Unusable(const std::optional<QByteArray>& line, const Password& password) {
  static constexpr char kTooLong[] = "a senha é longa demais: o diálogo aceita 255 caracteres";
  static_assert(zimbral::TextInputDialog::kMaxLength == 255);
  if (!line) return kTooLong;
  if (line->contains('\0')) return "a senha não pode conter o caractere NUL";
  if (!password.is_utf8) return "a senha não está em UTF-8 válido";
  if (password.text.isEmpty()) return "a senha não pode ser vazia";
  if (password.text.size() > zimbral::TextInputDialog::kMaxLength) return kTooLong;
  return nullptr;
}

bool WriteLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  return std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
}

}  // namespace

int main() {
  const std::optional<QByteArray> line = ReadPassword();
  const Password password = Decode(line.value_or(QByteArray()));
  if (const char* reason = Unusable(line, password)) {
    std::fprintf(stderr, "zimbral-password: %s\n", reason);
    return kRefused;
  }
  const auto hash = zimbral::PasswordHash::Make(password.text.toStdString());
  if (!hash) {
    std::fputs("zimbral-password: memória insuficiente para o hash da senha\n", stderr);
    return kFailed;
  }
  if (!WriteLine(hash->Text())) {
    std::fprintf(stderr, "zimbral-password: não foi possível escrever o hash: %s\n", std::strerror(errno));
    return kFailed;
  }
  return 0;
}
