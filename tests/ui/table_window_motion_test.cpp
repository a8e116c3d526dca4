// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cards move between the table's pictures: the picture before a motion
// and the one after it are the pictures the table shows without motion, a
// message waits until the cards it speaks of have landed, the player's input
// lands every card at once and acts, and nothing keeps running afterwards.
#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QVariantAnimation>

#include "table_window_fixture.h"
#include "ui/card_motion.h"
#include "ui/table_menu.h"

namespace zimbral {
namespace {

class TableMotionTest : public TableWindowTest {
 protected:
  TableMotionTest() { window_.SetMotionSpeed(MotionSpeed::Normal); }

  // The first hand of the typical game with the cards moving: the deal, the
  // Ace and the computer's manilha, its truco taken, its King, the four
  // that loses the hand, the points message, the cards leaving and the next
  // deal, and the computer's lead in it.
  void PlayTheFirstHand() {
    Rig(kFirstHand);
    Rig(kSecondHand);
    Start();
    Answer(AfterTheCardsLanded(testing::ClickButton(QStringLiteral("&Venha"))));
    Click("sCarta01");
    Answer(AfterTheCardsLanded(PressEnter()));
    Click("sCarta02");
  }

  // `answer`, checking first that no card is on its way under the dialog.
  testing::DialogAction AfterTheCardsLanded(testing::DialogAction answer) {
    return [this, answer](QDialog* dialog) {
      EXPECT_FALSE(window_.Motion().Moving()) << "a dialog opened over cards on their way";
      for (const CardWidget* card : window_.findChildren<CardWidget*>()) {
        EXPECT_FALSE(card->Away()) << card->objectName().toStdString();
      }
      answer(dialog);
    };
  }

  QStringList RunningAnimationsAndTimers() {
    QStringList running;
    for (const QAbstractAnimation* animation : window_.findChildren<QAbstractAnimation*>()) {
      if (animation->state() == QAbstractAnimation::Running) running << QStringLiteral("animation");
    }
    for (const QTimer* timer : window_.findChildren<QTimer*>()) {
      if (timer->isActive()) running << timer->objectName() + QStringLiteral(" timer");
    }
    return running;
  }
};

// Before the first deal the cloth is empty: what the table paints first,
// before its showing deals, has no card in any place, face up or down.
TEST_F(TableMotionTest, TheFirstPictureBeforeTheDealIsAnEmptyCloth) {
  const QImage first = window_.grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (const CardWidget* card : window_.findChildren<CardWidget*>()) {
    const QRect place = card->geometry();
    int cloth = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
      for (int x = place.left(); x <= place.right(); ++x) {
        cloth += first.pixel(x, y) == QColor(0, 128, 0).rgb();
      }
    }
    EXPECT_EQ(cloth, place.width() * place.height()) << card->objectName().toStdString();
  }
}

TEST_F(TableMotionTest, AWholeHandMovesEndsWhereTheLayoutPutsItAndLeavesNothingRunning) {
  PlayTheFirstHand();
  EXPECT_EQ(TakeSeen().size(), 2);
  EXPECT_TRUE(window_.Idle());
  EXPECT_FALSE(window_.Motion().Moving());
  EXPECT_FALSE(Control("CardMotion")->isVisible());
  EXPECT_EQ(Shown("sCarta01"), QStringLiteral("S5"));
  EXPECT_EQ(Shown("sMinha"), QStringLiteral("hidden"));
  EXPECT_EQ(Shown("pMinha"), QStringLiteral("C3"));  // the computer leads the new hand
  EXPECT_EQ(Control("pMinha")->pos(), QPoint(299, 156));
  EXPECT_EQ(RunningAnimationsAndTimers(), QStringList{});
}

// The player's card is on its way: the table place waits empty, and a key
// acts at once: the card lands, the rules play the next card, and the
// computer's answer still flies to the table, quickly, before the next card
// leaves the hand.
TEST_F(TableMotionTest, InputDuringAMotionLandsTheCardAndActsWhileTheAnswerStillFlies) {
  const std::vector<std::string> quiet{"C12", "D4", "H5", "S4", "D5", "H6", "S7"};
  Rig(quiet);
  Start();
  QTest::mouseClick(Control("sCarta01"), Qt::LeftButton);
  ASSERT_TRUE(window_.Motion().Moving());
  EXPECT_FALSE(window_.Idle());
  EXPECT_TRUE(Control<CardWidget>("pSua")->Away());
  EXPECT_EQ(Shown("sCarta01"), QStringLiteral("hidden"));

  QTest::keyClick(KeyTarget(), Qt::Key_F3);
  const TableState& state = window_.State();
  EXPECT_EQ(state.RoundAt(1).result, RoundResult::South);
  EXPECT_TRUE(state.rounds[1].played[Seat::South]) << "the key did not play the second card";
  EXPECT_FALSE(Control<CardWidget>("pSua")->Away());
  EXPECT_TRUE(Control<CardWidget>("pMinha")->Away()) << "the computer's answer did not fly";
  EXPECT_EQ(Shown("sCarta02"), QStringLiteral("D4"))
      << "the next card left before the answer landed";

  // The answer flies in the quick pace, then the next card.
  for (const QVariantAnimation* flight : window_.findChildren<QVariantAnimation*>()) {
    if (flight->state() == QAbstractAnimation::Running) {
      EXPECT_LE(flight->duration(), PaceOf(MotionSpeed::Fast).flight_ms);
    }
  }
  WaitUntilIdle();
  EXPECT_TRUE(Control("PrimeiraSua")->isVisible());
  EXPECT_EQ(Shown("sSua"), QStringLiteral("D4"));
}

TEST_F(TableMotionTest, TheSpeedIsChosenInTheTablesMenuByMouseOrKey) {
  Rig(kFirstHand);
  Start();
  QSignalSpy chosen(&window_, &TableWindow::motionSpeedChosen);
  for (const bool by_key : {false, true}) {
    if (by_key) {
      QTest::keyClick(KeyTarget(), Qt::Key_F10, Qt::ShiftModifier);
    } else {
      QContextMenuEvent right_click(QContextMenuEvent::Mouse, QPoint(250, 470),
                                  window_.mapToGlobal(QPoint(250, 470)));
      QApplication::sendEvent(&window_, &right_click);
    }
    auto* menu = window_.findChild<TableMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->accessibleName(), QStringLiteral("Menu da mesa"));
    QMenu* speeds = nullptr;
    for (QAction* entry : menu->actions()) {
      if (entry->menu() && entry->menu()->title() == QStringLiteral("&Velocidade das cartas")) {
        speeds = entry->menu();
      }
    }
    ASSERT_NE(speeds, nullptr);
    EXPECT_EQ(speeds->accessibleName(), QStringLiteral("Velocidade das cartas"));
    QStringList captions;
    QAction* off = nullptr;
    for (QAction* speed : speeds->actions()) {
      captions << speed->text() + (speed->isChecked() ? QStringLiteral(" *") : QString());
      if (speed->text() == QStringLiteral("&Sem animação")) off = speed;
    }
    const QString first = by_key ? QStringLiteral("&Normal") : QStringLiteral("&Normal *");
    const QString last = by_key ? QStringLiteral("&Sem animação *") : QStringLiteral("&Sem animação");
    EXPECT_EQ(captions, (QStringList{first, QStringLiteral("&Rápida"), last}));
    (by_key ? speeds->actions()[0] : off)->trigger();
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ASSERT_EQ(chosen.size(), 2);
  EXPECT_EQ(chosen[0][0].value<MotionSpeed>(), MotionSpeed::Off);
  EXPECT_EQ(chosen[1][0].value<MotionSpeed>(), MotionSpeed::Normal);
  EXPECT_EQ(window_.Motion().Speed(), MotionSpeed::Normal);
}

}  // namespace
}  // namespace zimbral
