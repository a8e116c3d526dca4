// The reveal password's hash: the default accepts exactly the default
// password, made hashes are salted afresh and read back, anything else is
// not a hash.
#include <gtest/gtest.h>

#include <string>

#include "app/password_hash.h"

namespace zimbral {
namespace {

TEST(PasswordHash, DefaultAcceptsExactlyTheDefaultPassword) {
  const auto hash = PasswordHash::Parse(kDefaultRevealPasswordHash);
  ASSERT_TRUE(hash);
  EXPECT_TRUE(hash->Accepts("pequeno gafanho"));
  for (const char* wrong : {"", "Pequeno gafanho", "pequeno gafanho ", "pequeno gafanh",
                            "PEQUENO GAFANHO", "pequeno  gafanho"}) {
    EXPECT_FALSE(hash->Accepts(wrong)) << '"' << wrong << '"';
  }
}

TEST(PasswordHash, MadeHashesAreSaltedAfreshAndReadBack) {
  const auto made = PasswordHash::Make("abre-te sésamo");
  ASSERT_TRUE(made);
  EXPECT_NE(made->Text(), PasswordHash::Make("abre-te sésamo")->Text());
  const auto read = PasswordHash::Parse(made->Text());
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->Accepts("abre-te sésamo"));
  EXPECT_FALSE(read->Accepts("pequeno gafanho"));
}

TEST(PasswordHash, AnythingElseIsNotAHash) {
  const std::string good(kDefaultRevealPasswordHash);
  for (const std::string& text : {
           std::string(), std::string("pequeno gafanho"),
           std::string("sha256:b483a0e1632da6c082c3edc2af44ace2:"
                       "f231d678b1d7979cfd604d795abc0b1df0d5ff8cce72c2d357ac46d285a9ad5e"),
           std::string("$argon2id$"), good.substr(0, good.size() - 5),  // cut short
           good.substr(0, good.rfind('$') + 1) + "!!" + good.substr(good.rfind('$') + 3),
           "$scrypt" + good.substr(9),  // an unknown kind
           good + std::string(1, '\0') + "x", good + std::string(200, 'A'),
       }) {
    EXPECT_FALSE(PasswordHash::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace zimbral
