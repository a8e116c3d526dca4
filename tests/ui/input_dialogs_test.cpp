// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain message and text-input dialogs of the table window's hidden
// commands: the password never shows, OK gives the text, anything else nothing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "modal_driver.h"
#include "ui/plain_message_dialog.h"
#include "ui/text_input_dialog.h"

namespace zimbral {
namespace {

// Each text-input test runs a real dialog through AskPassword, with TypeThen building the action
// that checks the field, types into it and ends the dialog in the way under test. The answer comes
// back through a callback, which AskPassword waits for and turns into a plain return value. The
// plain message tests look at the dialog's widgets directly, then close it by key and by button.
std::optional<QString> AskPassword(testing::DialogAction action) {
  // The outer optional tells whether the callback ran, the inner one what it gave: a cancelled
  // dialog leaves an engaged outer value holding nullopt.
  std::optional<std::optional<QString>> typed;
  // Set up before Ask, so that the action is already waiting when the dialog opens.
  testing::WhenModalOpens(std::move(action));
  TextInputDialog::Ask(nullptr, QStringLiteral("Zimbral"), QStringLiteral("Senha:"),
                       QLineEdit::Password, [&typed](std::optional<QString> text) { typed = text; });
  EXPECT_TRUE(QTest::qWaitFor([&typed] { return typed.has_value(); }, testing::kAnswerWaitMs));
  // A callback that never came also returns nullopt, so only the expectation above tells a timeout
  // from a cancel.
  return typed.value_or(std::nullopt);
}

testing::DialogAction TypeThen(const QString& typed, testing::DialogAction finish) {
  // Captured by value, since the action runs after TypeThen has returned.
  return [typed, finish](QDialog* dialog) {
    auto* field = dialog->findChild<QLineEdit*>();
    // A failure here leaves only the lambda, so finish is not run and the dialog is not closed by
    // it.
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(field->hasFocus());
    QTest::keyClicks(field, typed);
    // displayText is what the field shows on screen, with the password mask applied, whereas text
    // would return the real characters.
    EXPECT_FALSE(field->displayText().contains(typed));
    finish(dialog);
  };
}

TEST(TextInputDialog, OkAndEnterGiveTheTypedTextWithoutShowingIt) {
  EXPECT_EQ(AskPassword(TypeThen(QStringLiteral("segredo"), testing::ClickButton("OK"))),
            QStringLiteral("segredo"));
  EXPECT_EQ(AskPassword(TypeThen(QStringLiteral("segredo"), testing::TypeKey(Qt::Key_Return))),
            QStringLiteral("segredo"));
}

TEST(TextInputDialog, CancelEscAndCloseGiveNothing) {
  // The text is typed in full before each refusal, so nullopt shows that it was dropped, not that
  // the field was empty.
  const QString typed = QStringLiteral("segredo");
  EXPECT_EQ(AskPassword(TypeThen(typed, testing::ClickButton("Cancel"))), std::nullopt);
  EXPECT_EQ(AskPassword(TypeThen(typed, testing::TypeKey(Qt::Key_Escape))), std::nullopt);
  EXPECT_EQ(AskPassword(TypeThen(typed, [](QDialog* dialog) { dialog->close(); })), std::nullopt);
}

TEST(TextInputDialog, TakesAtMost255Characters) {
  // The 300 typed characters go past the limit; the result must be cut to kMaxLength, not refused.
  const std::optional<QString> text =
      AskPassword(TypeThen(QString(300, QLatin1Char('a')), testing::ClickButton("OK")));
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->size(), TextInputDialog::kMaxLength);
}

TEST(PlainMessageDialog, ShowsTheTextUnderTheCaptionWithOneOkButton) {
  PlainMessageDialog dialog(QStringLiteral("Zimbral"), QStringLiteral("Senha inválida"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zimbral"));
  ASSERT_NE(dialog.findChild<QLabel*>(), nullptr);
  EXPECT_EQ(dialog.findChild<QLabel*>()->text(), QStringLiteral("Senha inválida"));
  const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons.front()->text(), QStringLiteral("OK"));
}

TEST(PlainMessageDialog, EnterOkAndEscClose) {
  for (const testing::DialogAction& close :
       {testing::TypeKey(Qt::Key_Return), testing::ClickButton("OK"),
        testing::TypeKey(Qt::Key_Escape)}) {
    testing::CloseOf(
        [](auto closed) {
          PlainMessageDialog::Show(nullptr, QStringLiteral("Zimbral"),
                                   QStringLiteral("Desligado"), closed);
        },
        close);
  }
}

}  // namespace
}  // namespace zimbral
