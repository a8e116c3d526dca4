// The reveal password is checked against a salted SHA-256 verifier.
#include <gtest/gtest.h>

#include "game/password_verifier.h"
#include "game/sha256.h"

namespace zimbral {
namespace {

// Checks the SHA-256 digest and the password verifier built on it. Hex makes a digest comparable
// with the usual lowercase text, and the verifier tests go through Parse, Make, Text and Accepts.
std::string Hex(const Sha256Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (auto byte : digest) {
    // The high four bits come first: byte 0xe3 gives 'e', then '3'.
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 15]);
  }
  return hex;
}

TEST(Sha256, KnownDigests) {
  EXPECT_EQ(Hex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Hex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Two blocks of padding.
  EXPECT_EQ(Hex(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(PasswordVerifier, DefaultAcceptsExactlyTheDefaultPassword) {
  const auto verifier = PasswordVerifier::Parse(kDefaultRevealVerifier);
  ASSERT_TRUE(verifier);
  EXPECT_TRUE(verifier->Accepts("pequeno gafanho"));
  // Near misses in case, a trailing blank, a lost letter and a doubled blank: no trimming or case
  // folding may creep in.
  for (const char* wrong : {"", "Pequeno gafanho", "pequeno gafanho ", "pequeno gafanh",
                            "PEQUENO GAFANHO", "pequeno  gafanho"}) {
    EXPECT_FALSE(verifier->Accepts(wrong)) << '"' << wrong << '"';
  }
}

TEST(PasswordVerifier, MadeVerifiersRoundTripAndGarbledOnesAreRefused) {
  // The salt starts with two control bytes, so Text must write it in a form Parse can read back.
  const PasswordVerifier made = PasswordVerifier::Make("\x01\x02salt", "abre-te sésamo");
  const auto parsed = PasswordVerifier::Parse(made.Text());
  ASSERT_TRUE(parsed);
  EXPECT_TRUE(parsed->Accepts("abre-te sésamo"));
  EXPECT_FALSE(parsed->Accepts("pequeno gafanho"));
  // Among these are a missing digest, a salt that is not hex, a digest cut short and another
  // algorithm's name.
  for (const char* garbled :
       {"", "pequeno gafanho", "sha256:", "sha256:00",
        "sha256:zz:e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
        "sha256:00:e3b0", "md5:00:e3b0c44298fc1c149afbf4c8996fb924"}) {
    EXPECT_FALSE(PasswordVerifier::Parse(garbled)) << garbled;
  }
}

}  // namespace
}  // namespace zimbral
