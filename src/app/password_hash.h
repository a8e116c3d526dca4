// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A password kept only as its Argon2id hash in libsodium's string form
// ("$argon2id$v=19$m=65536,t=2,p=1$SALT$HASH"): salted, stretched, and
// compared in constant time. The reveal password is stored so, and the
// zimbral-password tool makes new ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "presentation/password_checker.h"

namespace zimbral {

// The hash of the reveal command's default password, "pequeno gafanho".
inline constexpr std::string_view kDefaultRevealPasswordHash =
    "$argon2id$v=19$m=65536,t=2,p=1$Sgp3L9Rv4wmPUX/wCfzChw$"
    "BQcNGYI8Tk5HIXvn+b2EVtadIBqWhWsfXElTvtYyX2A";

class PasswordHash final : public PasswordChecker {
 public:
  // Reads a hash string; nothing when the text is not one, or when its
  // costs go beyond libsodium's moderate level.
  static std::optional<PasswordHash> Parse(std::string_view text);
  // Hashes `password` with a fresh random salt at libsodium's interactive
  // cost (about a tenth of a second); nothing when that memory is not to be
  // had.
  static std::optional<PasswordHash> Make(std::string_view password);

  bool Accepts(std::string_view typed) const override;
  const std::string& Text() const { return text_; }

 private:
  explicit PasswordHash(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

}  // namespace zimbral
