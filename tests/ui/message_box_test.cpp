// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's message box: its looks, "|" as a line break, and every way of
// closing it lets the game go on.
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "modal_driver.h"

namespace zimbral {
namespace {

// Boxes are built directly to check their looks and layout, while the closing cases go through
// MessageBox::Show by way of CloseOf, which queues the action first and then waits for the
// callback. The text label is looked up by its object name, so "messageText" must match the name
// the box gives it.
QLabel* MessageText(QDialog& box) {
  return box.findChild<QLabel*>(QStringLiteral("messageText"));
}

TEST(MessageBox, LooksLikeEveryGameMessage) {
  MessageBox box(QStringLiteral("Eu não vou,leve só um."));
  EXPECT_EQ(box.windowTitle(), QStringLiteral("Atenção"));
  EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
  const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
  // An assertion rather than an expectation, because front() on an empty list is undefined.
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons.front()->text(), QStringLiteral("&OK"));
  EXPECT_EQ(buttons.front()->size(), QSize(MessageBox::kButtonWidth, MessageBox::kButtonHeight));
  EXPECT_EQ(MessageText(box)->text(), QStringLiteral("Eu não vou,leve só um."));

  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Integer centres round, so the box may be a pixel off along each axis.
  EXPECT_LE((box.frameGeometry().center() - screen.center()).manhattanLength(), 2);
}

TEST(MessageBox, BarStartsANewLineAndTheWidthFollowsTheLongerLine) {
  const QString long_line = QStringLiteral("Você ganhou 3 tentos nesta mão");
  MessageBox two_lines(QStringLiteral("Eu|") + long_line);
  MessageBox one_line(long_line);
  MessageBox short_line(QStringLiteral("Eu"));

  EXPECT_EQ(MessageText(two_lines)->text(), QStringLiteral("Eu\n") + long_line);
  // Equal widths show that the longer line alone decides; measuring the joined text would make the
  // first box wider.
  EXPECT_EQ(two_lines.width(), one_line.width());
  EXPECT_GT(two_lines.width(), short_line.width());
  EXPECT_GT(MessageText(two_lines)->height(), MessageText(one_line)->height());
}

TEST(MessageBox, MarginSurroundsIconTextAndButton) {
  MessageBox box(QStringLiteral("Eu ganhei!"));
  QRect content;
  // The union starts from a null rectangle, which adds nothing. Each geometry is in its parent's
  // coordinates, so the sum holds only while the widgets are direct children of the box.
  for (QWidget* child : box.findChildren<QWidget*>()) content |= child->geometry();
  // Growing the content by the margin must give the box's rectangle exactly, so a gap too wide or
  // too narrow on one side fails.
  EXPECT_EQ(content.adjusted(-MessageBox::kMargin, -MessageBox::kMargin, MessageBox::kMargin,
                             MessageBox::kMargin),
            box.rect());
}

struct CloseCase {
  // Becomes the suffix of the test's name, where only letters, digits and underscores may stand;
  // hence "AltO" and not "Alt+O".
  const char* name;
  testing::DialogAction action;
};

class MessageBoxClosing : public ::testing::TestWithParam<CloseCase> {};

// Show returns (the driver fails the test if the box stays open) and the box
// is gone: each message gets a window of its own.
TEST_P(MessageBoxClosing, EndsTheMessage) {
  testing::CloseOf(
      [](auto closed) { MessageBox::Show(nullptr, QStringLiteral("Eu não vou,leve só um."), closed); },
      GetParam().action);
  // A deleteLater is carried out only by an event of its own, so pending ones are delivered here
  // before looking for leftover windows.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    EXPECT_EQ(qobject_cast<MessageBox*>(window), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, MessageBoxClosing,
    ::testing::Values(CloseCase{"Enter", testing::TypeKey(Qt::Key_Return)},
                      CloseCase{"Esc", testing::TypeKey(Qt::Key_Escape)},
                      CloseCase{"AltO", testing::TypeKey(Qt::Key_O, Qt::AltModifier)},
                      CloseCase{"ClickOk", testing::ClickButton(QStringLiteral("&OK"))},
                      CloseCase{"CloseButton", [](QDialog* box) { box->close(); }}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zimbral
