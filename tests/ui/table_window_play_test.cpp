// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table follows the game: cards played by click go to the table, the
// computer answers, markers, captions and scores show what the game holds,
// and the clicks that only show something show it once.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "table_window_fixture.h"
#include "ui/score_dialog.h"

namespace zimbral {
namespace {

class TablePlayTest : public TableWindowTest {
 protected:
  // Every control of the window against the game's state.
  void ExpectShowsTheState() {
    const TableState& state = window_.State();
    const TableLooks& looks = window_.Looks();
    const auto expect_card = [this](const char* name, Card card, CardLooks looks, bool shown) {
      const QString expected =
          shown ? QString::fromStdString(ImageName(card, looks)) : QStringLiteral("hidden");
      EXPECT_EQ(Shown(name), expected) << name;
    };
    const char* const hands[2][3] = {{"mCarta01", "mCarta02", "mCarta03"},
                                     {"sCarta01", "sCarta02", "sCarta03"}};
    const char* const played[2][3] = {{"pMinha", "sMinha", "tMinha"}, {"pSua", "sSua", "tSua"}};
    const char* const markers[2][3] = {{"PrimeiraMinha", "SegundaMinha", "TerceiraMinha"},
                                       {"PrimeiraSua", "SegundaSua", "TerceiraSua"}};
    for (Seat side : kSeats) {
      const auto s = static_cast<std::size_t>(side);
      for (std::size_t k = 0; k < 3; ++k) {
        const HandCard& hand = state.hands[side][k];
        expect_card(hands[s][k], hand.card, looks.hands[side][k], hand.held);
        const Round& round = state.rounds[k];
        expect_card(played[s][k], round.card[side], looks.played[side][k],
                    round.played[side]);
        EXPECT_EQ(Control(markers[s][k])->isVisible(), round.marked[side]) << markers[s][k];
      }
    }
    expect_card("Virada", state.vira, looks.vira, true);
    EXPECT_EQ(Control<QLabel>("LblEu")->text().toInt(), state.score_shown[Seat::North]);
    EXPECT_EQ(Control<QLabel>("LblVoce")->text().toInt(), state.score_shown[Seat::South]);
    EXPECT_EQ(Control<QPushButton>("BtTruco")->text().toStdString(), CallWord(state.stake.offered));
    EXPECT_EQ(Control("BtTruco")->isEnabled(), state.stake.south_may_call);
    EXPECT_EQ(Control("BtCorrer")->isEnabled(), state.south_may_run);
  }

  // The first hand up to the computer's card of round 2: the player leads the
  // Ace, the computer takes the round and offers truco, which the player takes.
  void PlayRoundOne() {
    Rig(kFirstHand);
    Rig(kSecondHand);
    Start();
    Answer(testing::ClickButton(QStringLiteral("&Venha")));
    Click("sCarta01");
    EXPECT_EQ(TakeSeen().size(), 1);
  }
};

TEST_F(TablePlayTest, TheTableFollowsTheGameThroughAWholeHand) {
  PlayRoundOne();
  ExpectShowsTheState();
  EXPECT_EQ(Shown("sCarta01"), QStringLiteral("hidden"));
  EXPECT_EQ(Shown("pSua"), QStringLiteral("S1"));
  EXPECT_EQ(Shown("pMinha"), QStringLiteral("D12"));
  EXPECT_TRUE(Control("PrimeiraMinha")->isVisible());
  EXPECT_EQ(Shown("sMinha"), QStringLiteral("H13"));
  EXPECT_EQ(Control<QPushButton>("BtTruco")->text(), QStringLiteral("Seis"));

  // The four loses round 2 and the hand: three points to the computer, and
  // the next hand, which the computer leads with its three.
  Answer(PressEnter());
  Click("sCarta02");
  EXPECT_EQ(TakeSeen(), QStringList{QStringLiteral("Atenção: 3 Tentos para Mim")});
  ExpectShowsTheState();
  EXPECT_EQ(Control<QLabel>("LblEu")->text(), QStringLiteral("3"));
  EXPECT_EQ(Control<QLabel>("LblVoce")->text(), QStringLiteral("0"));
  EXPECT_EQ(Shown("sCarta01"), QStringLiteral("S5"));
  EXPECT_EQ(Shown("pMinha"), QStringLiteral("C3"));
  EXPECT_EQ(Shown("sMinha"), QStringLiteral("hidden"));
  EXPECT_FALSE(Control("PrimeiraMinha")->isVisible());
  EXPECT_EQ(Control<QPushButton>("BtTruco")->text(), QStringLiteral("Truco"));

  // The five, a manilha, takes round 1 of the new hand.
  Click("sCarta01");
  ExpectShowsTheState();
  EXPECT_EQ(Shown("pSua"), QStringLiteral("S5"));
  EXPECT_TRUE(Control("PrimeiraSua")->isVisible());
  EXPECT_TRUE(TakeSeen().isEmpty());
}

TEST_F(TablePlayTest, ComputerCardsAndMarkersAnswerWithTheirMessagesAndChangeNothing) {
  PlayRoundOne();
  // The computer has led its card 1 in round 2; its card 3 is still in hand.
  ASSERT_EQ(Shown("mCarta01"), QStringLiteral("hidden"));
  QTest::mouseClick(&window_, Qt::LeftButton, {}, QPoint(50, 70));  // where card 1 lay
  WaitUntilIdle();
  Answer(PressEnter());
  Click("mCarta03");
  Answer(PressEnter());
  Click("PrimeiraMinha");
  EXPECT_EQ(TakeSeen(), (QStringList{QStringLiteral("Atenção: Não seja curioso..."),
                                     QStringLiteral("Atenção: Eu Ganhei a Primeira.")}));
  ExpectShowsTheState();
  EXPECT_EQ(Shown("mCarta03"), QStringLiteral("CASTLE"));
  EXPECT_EQ(Shown("sMinha"), QStringLiteral("H13"));
}

TEST_F(TablePlayTest, TheViraShowsTheManilhasOnceForAClickOrADoubleClick) {
  Rig(kFirstHand);
  Start();
  const QString manilhas = QStringLiteral("Manilhas: ");
  Answer(testing::ClickButton(QStringLiteral("&Continuar")));
  Click("Virada");
  Answer(testing::ClickButton(QStringLiteral("&Continuar")));
  QTest::mouseDClick(Control("Virada"), Qt::LeftButton);
  WaitUntilIdle();
  EXPECT_EQ(TakeSeen(), (QStringList{manilhas, manilhas}));
}

TEST_F(TablePlayTest, SobreShowsTheAboutDialogByClickKeyAndF6) {
  Start();
  Answer(PressEnter());
  Click("Button2");
  Answer(PressEnter());
  Type(Qt::Key_Space);  // Sobre has the focus
  Answer(PressEnter());
  Type(Qt::Key_F6);
  const QStringList seen = TakeSeen();
  ASSERT_EQ(seen.size(), 3);
  for (const QString& about : seen)
    EXPECT_TRUE(about.startsWith(QStringLiteral("Zimbral: "))) << about.toStdString();
}

// A dialog over the table hides nothing its answer is read from: neither the
// player's hand, the vira, the rounds' cards nor the scores.
TEST_F(TablePlayTest, TheRaiseAndPlayAgainDialogsHideNeitherTheCardsNorTheScores) {
  const auto hiding_nothing = [this](testing::DialogAction answer) {
    return [this, answer](QDialog* dialog) {
      for (const char* name : {"sCarta02", "sCarta03", "Virada", "pMinha", "pSua", "sMinha", "sSua",
                               "LblEu", "LblVoce"}) {
        const QWidget* control = Control(name);
        const QRect place(control->mapToGlobal(QPoint()), control->size());
        EXPECT_FALSE(dialog->frameGeometry().intersects(place))
            << name << " under " << dialog->windowTitle().toStdString();
      }
      answer(dialog);
    };
  };
  Rig(kFirstHand);
  Start();
  Answer(hiding_nothing(testing::ClickButton(QStringLiteral("&Venha"))));
  Click("sCarta01");
  ScoreDialog play_again(&window_);
  bool answered = false;
  Answer(hiding_nothing(testing::ClickButton(QStringLiteral("&Sim"))));
  play_again.AskPlayAgain([&answered](ActionKind) { answered = true; });
  EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered; }));
  EXPECT_EQ(TakeSeen().size(), 2);
}

}  // namespace
}  // namespace zimbral
