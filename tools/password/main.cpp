// zimbral-password: reads a new reveal password from standard input (never
// from the command line, which other users can see) and prints its verifier
// line, to be stored as the RevealPassword setting. On a terminal the typed
// password is not echoed.
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <random>
#include <string>

#include "game/password_verifier.h"

namespace {

constexpr int kSaltBytes = 16;

std::string RandomSalt() {
  std::random_device device;
  std::uniform_int_distribution<int> byte(0, 255);
  std::string salt;
  for (int i = 0; i < kSaltBytes; ++i) salt.push_back(static_cast<char>(byte(device)));
  return salt;
}

// One line of standard input without its line end; prompts without echo
// when the input is a terminal.
std::string ReadPassword() {
  const bool terminal = ::isatty(STDIN_FILENO) != 0;
  termios saved{};
  if (terminal) {
    std::fprintf(stderr, "Nova senha: ");
    ::tcgetattr(STDIN_FILENO, &saved);
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::string line;
  std::getline(std::cin, line);
  if (terminal) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::fprintf(stderr, "\n");
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

int main() {
  const std::string password = ReadPassword();
  if (password.empty()) {
    std::fprintf(stderr, "zimbral-password: a senha não pode ser vazia\n");
    return 2;
  }
  std::cout << zimbral::PasswordVerifier::Make(RandomSalt(), password).Text() << '\n';
  return 0;
}
