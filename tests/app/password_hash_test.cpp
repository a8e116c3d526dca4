// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reveal password's hash: the default accepts exactly the default
// password, made hashes are salted afresh and read back, anything else is
// not a hash, and neither is one that would cost more than a moment to check.
#include <gtest/gtest.h>

#include <string>

#include "app/password_hash.h"

namespace zimbral {
namespace {

// The default hash with its costs ("m=65536,t=2,p=1") replaced by `costs`.
std::string WithCosts(const std::string& costs) {
  std::string hash(kDefaultRevealPasswordHash);
  return hash.replace(hash.find("m=65536,t=2,p=1"), 15, costs);
}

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

// Checking a password against the hash must stay a matter of a moment: the
// moderate level (256 MiB, 3 passes) at most, on one lane.
TEST(PasswordHash, CostsBeyondTheModerateLevelAreNotAHash) {
  for (const char* costs : {"m=65536,t=4294967295,p=1", "m=2097152,t=2,p=1",
                            "m=262145,t=3,p=1", "m=65536,t=4,p=1", "m=65536,t=2,p=4",
                            "m=99999999999,t=2,p=1"}) {
    EXPECT_FALSE(PasswordHash::Parse(WithCosts(costs))) << costs;
  }
  for (const char* costs : {"m=262144,t=3,p=1", "m=8,t=1,p=1"}) {
    EXPECT_TRUE(PasswordHash::Parse(WithCosts(costs))) << costs;
  }
}

}  // namespace
}  // namespace zimbral
