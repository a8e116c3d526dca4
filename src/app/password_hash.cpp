// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/password_hash.h"

#include <sodium.h>

#include <cstdint>
#include <regex>
#include <string>

namespace zimbral {
namespace {

bool SodiumReady() {
  // sodium_init gives 1 when already set up and -1 on failure; the static keeps the first outcome.
  static const bool ready = ::sodium_init() >= 0;
  return ready;
}

// The costs written in a hash: its memory in KiB, its passes and its lanes.
const std::regex kCosts(R"(^\$argon2id?\$v=19\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=([0-9]{1,3})\$)");

// True when checking a password against `hash` costs no more than
// libsodium's moderate level (three passes over 256 MiB, well under a
// second), whatever else the text holds. A damaged or hostile setting could
// otherwise ask for billions of passes or gigabytes at every reveal.
bool CostsAreBearable(const std::string& hash) {
  std::smatch costs;
  if (!std::regex_search(hash, costs, kCosts)) return false;
  const std::uint64_t memory_kib = std::stoull(costs[1].str());
  const std::uint64_t passes = std::stoull(costs[2].str());
  const std::uint64_t lanes = std::stoull(costs[3].str());
  return memory_kib * 1024 <= crypto_pwhash_MEMLIMIT_MODERATE &&
         passes <= crypto_pwhash_OPSLIMIT_MODERATE && lanes == 1;
}

}  // namespace

std::optional<PasswordHash> PasswordHash::Parse(std::string_view text) {
  if (!SodiumReady() || text.size() >= crypto_pwhash_STRBYTES ||
      text.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  std::string hash(text);
  if (!CostsAreBearable(hash)) return std::nullopt;
  // Decodes the whole string (algorithm, version, costs, salt and hash);
  // -1 means it is not a hash of a known kind.
  if (::crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0) {
    return std::nullopt;
  }
  return PasswordHash(std::move(hash));
}

std::optional<PasswordHash> PasswordHash::Make(std::string_view password) {
  char hash[crypto_pwhash_STRBYTES];
  if (!SodiumReady() ||
      ::crypto_pwhash_str(hash, password.data(), password.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    return std::nullopt;
  }
  return PasswordHash(hash);
}

bool PasswordHash::Accepts(std::string_view typed) const {
  return ::crypto_pwhash_str_verify(text_.c_str(), typed.data(), typed.size()) == 0;
}

}  // namespace zimbral
