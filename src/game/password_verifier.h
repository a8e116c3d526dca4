// Checks a typed password against a stored verifier, never the password
// itself: "sha256:SALT:DIGEST", both in hexadecimal, DIGEST being the
// SHA-256 of the salt bytes followed by the password's UTF-8 bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/sha256.h"

namespace zimbral {

// The verifier of the reveal command's default password.
inline constexpr std::string_view kDefaultRevealVerifier =
    "sha256:b483a0e1632da6c082c3edc2af44ace2:"
    "f231d678b1d7979cfd604d795abc0b1df0d5ff8cce72c2d357ac46d285a9ad5e";

class PasswordVerifier {
 public:
  // Reads a verifier; nothing when the text is not one.
  static std::optional<PasswordVerifier> Parse(std::string_view text);
  // A verifier for `password` with the given salt bytes (used by the tool
  // that makes a verifier for a new password).
  static PasswordVerifier Make(std::string_view salt, std::string_view password);

  // True exactly when `password` is the one the verifier was made from,
  // letter case included. Takes the same time wherever the digests differ.
  bool Accepts(std::string_view password) const;
  std::string Text() const;

 private:
  PasswordVerifier(std::string salt, const Sha256Digest& digest)
      : salt_(std::move(salt)), digest_(digest) {}
  std::string salt_;
  Sha256Digest digest_;
};

}  // namespace zimbral
