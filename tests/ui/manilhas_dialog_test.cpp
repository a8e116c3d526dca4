// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The manilhas dialog shows the four cards it is given, every time it is run,
// closes with "&Continuar" or Enter, and Esc only asks the program to end.
#include "ui/manilhas_dialog.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <algorithm>

#include "game/strength.h"
#include "modal_driver.h"
#include "ui/card_widget.h"

namespace zimbral {
namespace {

// The captions of the boxes and the images of their cards, left to right.
QStringList ShownCards(QDialog* dialog) {
  QList<QGroupBox*> boxes = dialog->findChildren<QGroupBox*>();
  // findChildren follows the order of the child list, not the place on screen, so the boxes are
  // sorted by x to compare with lists written left to right.
  std::sort(boxes.begin(), boxes.end(), [](QGroupBox* a, QGroupBox* b) { return a->x() < b->x(); });
  QStringList shown;
  for (QGroupBox* box : boxes) {
    auto* card = box->findChild<CardWidget*>();
    // A box without a card still adds its caption and a space, so the comparison fails with a
    // readable text instead of the helper crashing.
    shown << box->title() + QLatin1Char(' ') + (card ? card->imageName() : QString());
  }
  return shown;
}

class ManilhasDialogTest : public ::testing::Test {
 protected:
  QStringList RunShowing(int rank, testing::DialogAction close) {
    QStringList shown;
    answer_ = testing::AnswerOf(
        [this, rank](Answered answered) {
          dialog_.Show(Manilhas(static_cast<Rank>(rank)), std::move(answered));
        },
        [&shown, close](QDialog* dialog) {
          shown = ShownCards(dialog);
          close(dialog);
        });
    return shown;
  }

  ManilhasDialog dialog_;
  ActionKind answer_ = ActionKind::Dismiss;
};

TEST_F(ManilhasDialogTest, ShowsTheManilhasOfTheLastDealEachTimeItRuns) {
  const auto close = testing::ClickButton(QStringLiteral("&Continuar"));
  const QStringList aces{"Gato C1", "Copa H1", "Espadilha S1", "Mole D1"};
  EXPECT_EQ(RunShowing(1, close), aces);
  EXPECT_EQ(RunShowing(1, close), aces);
  // Going from rank 1 to rank 12 on the same dialog must replace the cards: had the aces stayed,
  // the list would not be these four entries.
  EXPECT_EQ(RunShowing(12, close),
            (QStringList{"Gato C12", "Copa H12", "Espadilha S12", "Mole D12"}));
  EXPECT_EQ(dialog_.pos(), QPoint(ManilhasDialog::kLeft, ManilhasDialog::kTop));
}

// A screen reader says the four manilhas of this deal as the dialog opens.
TEST_F(ManilhasDialogTest, ItsSpokenDescriptionNamesTheManilhasOfTheDeal) {
  const auto close = testing::ClickButton(QStringLiteral("&Continuar"));
  RunShowing(1, close);
  RunShowing(12, close);
  EXPECT_EQ(dialog_.accessibleDescription(),
            QStringLiteral("Gato: Dama de Paus. Copa: Dama de Copas. Espadilha: Dama de Espadas. "
                           "Mole: Dama de Ouros."));
}

TEST_F(ManilhasDialogTest, ContinuarIsTheOnlyFocusAndEnterOrItsLetterPressIt) {
  for (const testing::DialogAction& close :
       {testing::TypeKey(Qt::Key_Return), testing::TypeKey(Qt::Key_C),
        testing::TypeKey(Qt::Key_C, Qt::AltModifier)}) {
    RunShowing(4, [close](QDialog* dialog) {
      EXPECT_EQ(QApplication::focusWidget(),
                testing::ButtonCaptioned(dialog, QStringLiteral("&Continuar")));
      close(dialog);
    });
    EXPECT_EQ(answer_, ActionKind::Dismiss);
  }
}

TEST_F(ManilhasDialogTest, EscAsksToEnd) {
  RunShowing(7, testing::TypeKey(Qt::Key_Escape));
  EXPECT_EQ(answer_, ActionKind::Quit);
}

TEST_F(ManilhasDialogTest, HasNoCloseBox) {
  // The mask joins both flags, so the check fails if either one is set.
  EXPECT_FALSE(dialog_.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
  EXPECT_EQ(dialog_.size(), QSize(ManilhasDialog::kWidth, ManilhasDialog::kHeight));
}

}  // namespace
}  // namespace zimbral
