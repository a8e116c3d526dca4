/*
 * Checks a typed password against a stored SHA-256 digest of the salt followed by the password.
 * The verifier travels as text: "sha256:", the salt in hex, a colon and the digest in hex. Parsing
 * that text and hashing a known password both yield the same kind of object.
 */
#include "game/password_verifier.h"

namespace zimbral {
namespace {

constexpr std::string_view kScheme = "sha256:";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // Read as unsigned, a byte of 128 or more cannot turn into a negative index: 0xAF gives 10 and
  // 15, "af".
  for (unsigned char byte : bytes) {
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 15]);
  }
  return hex;
}

}  // namespace

std::optional<PasswordVerifier> PasswordVerifier::Parse(std::string_view text) {
  if (!text.starts_with(kScheme)) return std::nullopt;
  text.remove_prefix(kScheme.size());
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto salt = FromHex(text.substr(0, colon));
  // A further colon lands in this part and fails as a non-hex digit, while an empty salt is
  // accepted.
  const auto digest = FromHex(text.substr(colon + 1));
  if (!salt || !digest || digest->size() != Sha256Digest{}.size()) return std::nullopt;
  Sha256Digest bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>((*digest)[i]);
  return PasswordVerifier(*salt, bytes);
}

PasswordVerifier PasswordVerifier::Make(std::string_view salt, std::string_view password) {
  return PasswordVerifier(std::string(salt), Sha256(std::string(salt) + std::string(password)));
}

bool PasswordVerifier::Accepts(std::string_view password) const {
  const Sha256Digest typed = Sha256(salt_ + std::string(password));
  std::uint8_t difference = 0;
  // Differing bits are gathered over the whole digest, so the loop runs equally long wherever the
  // first mismatch lies.
  for (std::size_t i = 0; i < typed.size(); ++i) difference |= typed[i] ^ digest_[i];
  return difference == 0;
}

std::string PasswordVerifier::Text() const {
  return std::string(kScheme) + ToHex(salt_) + ":" +
         ToHex(std::string_view(reinterpret_cast<const char*>(digest_.data()), digest_.size()));
}

}  // namespace zimbral
