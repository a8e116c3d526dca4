// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the reveal command (F9) needs before it shows the computer's hand:
// whether a typed password is the right one. Checking passwords is no rule
// of the game; the program gives the game a checker, as it gives it the view
// and the random source.
#pragma once

#include <string_view>

namespace zimbral {

class PasswordChecker {
 public:
  virtual ~PasswordChecker() = default;

  // True exactly when `typed` is the password, letter case included.
  virtual bool Accepts(std::string_view typed) const = 0;
};

}  // namespace zimbral
