// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reveal password of scripted and tested games: the default one, which
// the program's stored hash accepts too, compared in the clear. Scripted
// games keep no secret, and hashing on every F9 would only slow the playouts.
#pragma once

#include <string_view>

#include "presentation/password_checker.h"

namespace zimbral {

class DefaultPasswordInTheClear final : public PasswordChecker {
 public:
  bool Accepts(std::string_view typed) const override { return typed == "pequeno gafanho"; }
};

}  // namespace zimbral
