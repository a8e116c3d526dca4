// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The title comes from the program file's name, so that a copy under another
// name is another program.
#include <gtest/gtest.h>

#include "app/application_title.h"

namespace zimbral {
namespace {

TEST(ApplicationTitle, IsTheFileNameWithoutFolderOrExtensionInLowerCaseAfterTheFirstLetter) {
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"/usr/games/zimbral", "zimbral"},
      {"/opt/Zimbral", "Zimbral"},
      {"/opt/ZimBRAL.bin", "Zimbral"},
      {"C:/Jogos/TRUCO.EXE", "Truco"},
      {"/home/ana/bin/Meu.TRUCO.exe", "Meu.truco"},
      {"/home/ana/ÉCOLE", "École"},
      {"zimbral-2", "zimbral-2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplicationTitle(QString::fromUtf8(c.path)).toStdString(), c.title) << c.path;
  }
}

}  // namespace
}  // namespace zimbral
