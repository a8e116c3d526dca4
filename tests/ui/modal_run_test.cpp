// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A dialog blocks only the window it belongs to: while a message is open over
// the table, the table takes no clicks, but the program's other windows, the
// notification-area icon above all, still do; otherwise a player who
// minimised the table with a message open could never bring it back. And
// opening it returns at once: nothing waits in a loop of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "ui/message_box.h"

namespace zimbral {
namespace {

// A bare window, as the notification-area icon is, counting double-clicks.
class IconStandIn : public QWindow {
 public:
  int double_clicks = 0;

 protected:
  void mouseDoubleClickEvent(QMouseEvent*) override { ++double_clicks; }
};

TEST(ModalRun, AMessageBlocksItsTableButNotTheProgramsOtherWindows) {
  QWidget table;
  auto* button = new QPushButton(QStringLiteral("Truco"), &table);
  int table_clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++table_clicks; });
  table.show();
  IconStandIn icon;
  icon.resize(24, 24);
  icon.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&icon));

  bool closed = false;
  MessageBox::Show(&table, QStringLiteral("Não seja curioso..."), [&closed] { closed = true; });
  QWidget* message = QApplication::activeModalWidget();
  ASSERT_NE(message, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(message));
  QTest::mouseDClick(&icon, Qt::LeftButton, Qt::NoModifier, QPoint(12, 12));
  QTest::mouseClick(table.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    button->geometry().center());
  message->close();
  EXPECT_TRUE(closed);
  EXPECT_EQ(icon.double_clicks, 1);
  EXPECT_EQ(table_clicks, 0);
}

}  // namespace
}  // namespace zimbral
