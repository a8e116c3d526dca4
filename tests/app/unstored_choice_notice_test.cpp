// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A choice not stored is told once, in the game's message box over the
// table and in one line on the error output, however many choices follow.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <sstream>

#include "app/unstored_choice_notice.h"
#include "ui/message_box.h"

namespace zimbral {
namespace {

TEST(UnstoredChoiceNotice, TellsOnceInTheWindowAndOnTheErrorOutput) {
  QWidget table;
  table.show();
  UnstoredChoiceNotice notice(table, QStringLiteral("/home/jogador/.config/Zimbral/Zimbral.conf"));

  ::testing::internal::CaptureStderr();
  notice.Tell();
  notice.Tell();
  notice.Tell();
  const std::string said = ::testing::internal::GetCapturedStderr();

  const QList<MessageBox*> boxes = table.findChildren<MessageBox*>();
  ASSERT_EQ(boxes.size(), 1);
  const auto* text = boxes.front()->findChild<QLabel*>(QStringLiteral("messageText"));
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->text().contains(QStringLiteral("Não foi possível guardar a escolha")))
      << text->text().toStdString();
  EXPECT_TRUE(text->text().contains(QStringLiteral("Zimbral.conf"))) << text->text().toStdString();

  std::istringstream lines(said);
  int told = 0;
  for (std::string line; std::getline(lines, line);) {
    told += line.find("cannot store the choice in /home/jogador/.config/Zimbral/Zimbral.conf") !=
            std::string::npos;
  }
  EXPECT_EQ(told, 1) << said;
}

}  // namespace
}  // namespace zimbral
