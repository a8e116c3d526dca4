/*
 * Builds password hashes from stored text or from a new password, and checks typed passwords
 * through libsodium. The constructor is private, so an object comes from Parse or Make, which both
 * set libsodium up first; Accepts relies on that.
 */
#include "app/password_hash.h"

#include <sodium.h>

namespace zimbral {
namespace {

bool SodiumReady() {
  // sodium_init gives 1 when already set up and -1 on failure; the static keeps the first outcome.
  static const bool ready = ::sodium_init() >= 0;
  return ready;
}

}  // namespace

std::optional<PasswordHash> PasswordHash::Parse(std::string_view text) {
  // An inner zero byte would cut the text short in the C call below.
  if (!SodiumReady() || text.size() >= crypto_pwhash_STRBYTES ||
      text.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  std::string hash(text);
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
