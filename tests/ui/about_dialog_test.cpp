// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The about dialog: the seven of Clubs, and Enter or Esc only close it.
#include "ui/about_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "modal_driver.h"
#include "ui/card_widget.h"
#include "ui/web_address.h"

namespace zimbral {
namespace {

TEST(AboutDialog, ShowsTheSevenOfClubsAndWhereToFindUs) {
  AboutDialog dialog;
  // Stops the test here when there is no card, because the next line dereferences the same lookup.
  ASSERT_NE(dialog.findChild<CardWidget*>(), nullptr);
  EXPECT_EQ(dialog.findChild<CardWidget*>()->imageName(), QStringLiteral("C7"));
  QStringList texts;
  // The address may stand in any label, but it must be that label's whole text: the list's
  // contains compares full entries, not substrings.
  for (QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains(QString::fromLatin1(kWebAddress)));
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  // Either hint alone makes the masked value nonzero and fails this.
  EXPECT_FALSE(dialog.windowFlags() &
               (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST(AboutDialog, EnterEscAndTheCloseBoxOnlyCloseIt) {
  for (const testing::DialogAction& close :
       {testing::TypeKey(Qt::Key_Return), testing::TypeKey(Qt::Key_Escape),
        testing::DialogAction([](QDialog* dialog) { dialog->close(); })}) {
    testing::CloseOf([](auto closed) { AboutDialog::Show(nullptr, closed); }, close);
  }
  // Checked once, after all three ways of closing: a modal dialog left open by any of them would
  // still be active here.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace zimbral
