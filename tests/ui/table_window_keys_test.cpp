// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's keys, typed while one of its buttons has the focus: the
// shortcuts act only when their control would take a click, the hidden
// commands answer in the plain dialog, and Esc or closing ends the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "table_window_fixture.h"
#include "ui/how_to_play.h"

namespace zimbral {
namespace {

using TableKeysTest = TableWindowTest;

// The entry TakeSeen gives for a plain dialog, whose title is the application's name: title,
// colon, space, then the text.
QString Plain(const char* text) {
  return QCoreApplication::applicationName() + QStringLiteral(": ") + QString::fromUtf8(text);
}

// Returns an action to be handed to Answer before the key that opens the dialog. It keeps its own
// copy of the password because it runs after this call has returned. A missing field ends only the
// action, not the test that queued it.
testing::DialogAction TypePassword(const QString& password) {
  return [password](QDialog* dialog) {
    auto* field = dialog->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    QTest::keyClicks(field, password);
    QTest::keyClick(field, Qt::Key_Return);
  };
}

TEST_F(TableKeysTest, F7AndF8ActOnlyWhileTheirButtonIsEnabledAndNoModifierIsHeld) {
  Rig(kFirstHand);
  // Running from the first hand deals another, so that one is rigged as well.
  Rig(kSecondHand);
  Start();
  // No answer is queued here: the empty list after the loop shows that none of the six presses
  // opened a dialog.
  for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
    Type(Qt::Key_F7, held);
    Type(Qt::Key_F8, held);
  }
  EXPECT_TRUE(TakeSeen().isEmpty());

  // The computer, holding a King and two manilhas, takes the truco.
  Answer(PressEnter());
  Type(Qt::Key_F7);
  EXPECT_EQ(TakeSeen(), QStringList{QStringLiteral("Atenção: Venha...")});
  EXPECT_FALSE(Control("BtTruco")->isEnabled());
  // The accepted call has disabled BtTruco, so the same key that worked a moment ago must now do
  // nothing.
  Type(Qt::Key_F7);
  EXPECT_TRUE(TakeSeen().isEmpty());

  // The truco taken above raised the hand to three points, so running gives the computer 3.
  // Running before any call gives 1, as the test of Enter on BtCorrer shows.
  Answer(PressEnter());
  Type(Qt::Key_F8);
  EXPECT_EQ(TakeSeen(), QStringList{QStringLiteral("Atenção: 3 Tentos para Mim")});
  EXPECT_EQ(Control<QLabel>("LblEu")->text(), QStringLiteral("3"));
}

TEST_F(TableKeysTest, F2ToF4PlayTheirCardOnlyWhileItIsInHand) {
  Rig(kFirstHand);
  Start();
  Type(Qt::Key_F2, Qt::ShiftModifier);
  EXPECT_EQ(Shown("sCarta01"), QStringLiteral("S1"));
  // Leading the ace makes the computer offer truco, so the answer has to be waiting before F2 is
  // typed.
  Answer(testing::ClickButton(QStringLiteral("&Venha")));
  Type(Qt::Key_F2);
  EXPECT_EQ(Shown("sCarta01"), QStringLiteral("hidden"));
  EXPECT_EQ(Shown("pSua"), QStringLiteral("S1"));
  // Drops the truco offer from the record, so that the last check sees only what the second F2
  // brings.
  TakeSeen();
  // Card 1 has left the hand. F2 must not fall through to the next card: the user's place in round
  // 2 stays empty and the four stays in hand.
  Type(Qt::Key_F2);
  EXPECT_EQ(Shown("sSua"), QStringLiteral("hidden"));
  EXPECT_EQ(Shown("sCarta02"), QStringLiteral("C4"));
  EXPECT_TRUE(TakeSeen().isEmpty());
}

TEST_F(TableKeysTest, F9WithThePasswordTurnsTheComputersCardsUpAndBackWithoutAsking) {
  Rig(kFirstHand);
  Start();
  Answer(TypePassword(QStringLiteral("pequeno gafanho")));
  Type(Qt::Key_F9);
  EXPECT_EQ(TakeSeen(), QStringList{QStringLiteral("Senha: Informe a Senha")});
  EXPECT_EQ(Shown("mCarta01"), QStringLiteral("H13"));
  EXPECT_EQ(Shown("mCarta02"), QStringLiteral("D12"));
  EXPECT_EQ(Shown("mCarta03"), QStringLiteral("H12"));
  // Unlike F7 and F8, F9 also answers with a modifier held. With the cards face up it asks for
  // nothing and turns them back.
  Type(Qt::Key_F9, Qt::ControlModifier);
  EXPECT_TRUE(TakeSeen().isEmpty());
  for (const char* card : {"mCarta01", "mCarta02", "mCarta03"}) {
    EXPECT_EQ(Shown(card), QStringLiteral("CASTLE")) << card;
  }
}

TEST_F(TableKeysTest, F9WithAWrongOrNoPasswordSaysSoAndKeepsTheBacks) {
  Start();
  // The first refusal differs from the right password only in its capital letter, so case counts;
  // the second cancels the dialog.
  for (const testing::DialogAction& refuse : {TypePassword(QStringLiteral("Pequeno gafanho")),
                                              testing::ClickButton(QStringLiteral("Cancel"))}) {
    Answer(refuse);
    // Answers are used in the order given: the first meets the password dialog, this one the
    // message that follows it.
    Answer(PressEnter());
    Type(Qt::Key_F9);
    EXPECT_EQ(TakeSeen(), (QStringList{QStringLiteral("Senha: Informe a Senha"),
                                       Plain("Você não sabe a senha...")}));
    EXPECT_EQ(Shown("mCarta01"), QStringLiteral("CASTLE"));
  }
}

TEST_F(TableKeysTest, F12TwiceSwitchesTheComputersRaisesOffAndOnAgain) {
  Start();
  Type(Qt::Key_Tab);  // BtTruco takes the focus, and with it the keys
  ASSERT_EQ(QApplication::focusWidget(), Control("BtTruco"));
  Answer(PressEnter());
  // Shift does not stop this command, and the second press without it undoes the first.
  Type(Qt::Key_F12, Qt::ShiftModifier);
  EXPECT_TRUE(window_.State().raises_off);
  Answer(PressEnter());
  Type(Qt::Key_F12);
  EXPECT_EQ(TakeSeen(), (QStringList{Plain("Truco desativado"), Plain("Truco ativado")}));
  EXPECT_FALSE(window_.State().raises_off);
}

// Only Space presses the table button that has the focus: Enter is no key of
// the table's, and the buttons are no default buttons.
TEST_F(TableKeysTest, SpacePressesAFocusedButtonAndEnterDoesNot) {
  Rig(kFirstHand);
  Rig(kSecondHand);
  Start();
  Type(Qt::Key_Tab);
  Type(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Control("BtCorrer"));
  for (const char* name : {"Button2", "BtTruco", "BtCorrer"}) {
    EXPECT_FALSE(Control<QPushButton>(name)->autoDefault()) << name;
  }
  Type(Qt::Key_Return);
  EXPECT_EQ(TakeSeen(), QStringList{});
  Answer(PressEnter());
  Type(Qt::Key_Space);
  EXPECT_EQ(TakeSeen(), QStringList{QStringLiteral("Atenção: 1 Tento para Mim")});
  EXPECT_EQ(Control<QLabel>("LblEu")->text(), QStringLiteral("1"));
}

// A click on Truco or Correr leaves the keyboard on "Sobre": the Enter that
// closes the message and the Enter or Space after it call and run no more.
class TableButtonClickTest : public TableWindowTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(TableButtonClickTest, LeavesNoKeyThatRepeatsTheCallOrTheRun) {
  Rig(kFirstHand);
  Rig(kSecondHand);
  Start();
  Answer(PressEnter());
  Click(GetParam());
  ASSERT_EQ(TakeSeen().size(), 1);
  const QString eu = Control<QLabel>("LblEu")->text();
  const QString voce = Control<QLabel>("LblVoce")->text();
  EXPECT_EQ(KeyTarget(), Control("Button2"));
  Type(Qt::Key_Return);
  EXPECT_EQ(TakeSeen(), QStringList{});
  EXPECT_EQ(Control<QLabel>("LblEu")->text(), eu);
  EXPECT_EQ(Control<QLabel>("LblVoce")->text(), voce);
}

INSTANTIATE_TEST_SUITE_P(TrucoAndCorrer, TableButtonClickTest,
                         ::testing::Values("BtTruco", "BtCorrer"));

// A card with the focus is played by Space, and by no Enter: the focus
// passes on to the next card in hand, and the Enter that closes the message
// of the hand's end, or one typed after it, plays nothing.
TEST_F(TableKeysTest, SpaceOnAFocusedCardPlaysItAndEnterDoesNot) {
  Rig(kFirstHand);
  Rig(kSecondHand);
  Start();
  Control("sCarta01")->setFocus();
  Type(Qt::Key_Return);
  EXPECT_EQ(Shown("pSua"), QStringLiteral("hidden"));
  Answer(testing::ClickButton(QStringLiteral("&Venha")));
  Type(Qt::Key_Space);
  EXPECT_EQ(Shown("pSua"), QStringLiteral("S1"));
  ASSERT_EQ(KeyTarget(), Control("sCarta02"));
  Type(Qt::Key_Return);
  Type(Qt::Key_Return);
  EXPECT_EQ(Shown("sSua"), QStringLiteral("hidden"));
  EXPECT_EQ(TakeSeen(), QStringList{QStringLiteral("Truco: ")});
}

// A click plays the card and leaves the keyboard where it was: no card or
// vira takes the focus from the mouse, so two stray Enters after the click
// play nothing and open nothing.
TEST_F(TableKeysTest, AClickedCardLeavesTheFocusWhereItWas) {
  Rig(kFirstHand);
  Rig(kSecondHand);
  Start();
  Answer(testing::ClickButton(QStringLiteral("&Venha")));
  Click("sCarta01");
  EXPECT_EQ(Shown("pSua"), QStringLiteral("S1"));
  Answer(testing::ClickButton(QStringLiteral("&Continuar")));
  Click("Virada");
  ASSERT_EQ(TakeSeen().size(), 2);
  EXPECT_EQ(KeyTarget(), Control("Button2"));
  Type(Qt::Key_Return);
  Type(Qt::Key_Return);
  EXPECT_EQ(Shown("sSua"), QStringLiteral("hidden"));
  EXPECT_EQ(TakeSeen(), QStringList{});
}

// The button with the keyboard wears the cards' yellow ring, and only it:
// Tab brings the focus to Sobre, Truco and Correr in turn.
TEST_F(TableKeysTest, TheFocusedButtonWearsTheCardsYellowRing) {
  Rig(kFirstHand);
  Start();
  const auto ringed = [](QWidget* button) {
    const QImage picture = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int yellow = 0;
    for (int x = 0; x < picture.width(); ++x) {
      for (int y : {1, 2, picture.height() - 3, picture.height() - 2}) {
        yellow += picture.pixel(x, y) == QColor(Qt::yellow).rgb();
      }
    }
    return yellow >= 4 * (picture.width() - 4);
  };
  const std::array<const char*, 3> buttons{"Button2", "BtTruco", "BtCorrer"};
  for (std::size_t focused = 0; focused < buttons.size(); ++focused) {
    ASSERT_EQ(KeyTarget(), Control(buttons[focused]));
    for (std::size_t b = 0; b < buttons.size(); ++b) {
      EXPECT_EQ(ringed(Control(buttons[b])), b == focused)
          << buttons[b] << " with the focus on " << buttons[focused];
    }
    Type(Qt::Key_Tab);
  }
}

// While another window of the game has the keyboard, "Como jogar" here, the
// table's keys act in that window only: F2 plays no card unseen behind it.
TEST_F(TableKeysTest, KeysTypedInAnotherWindowOfTheGameLeaveTheTableAlone) {
  Rig(kFirstHand);
  Start();
  window_.ShowHowToPlay();
  QWidget* help = window_.findChild<HowToPlay*>();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  for (Qt::Key key : {Qt::Key_F2, Qt::Key_F7, Qt::Key_F8}) {
    QTest::keyClick(help->windowHandle(), key);
    WaitUntilIdle();
  }
  EXPECT_EQ(Shown("pSua"), QStringLiteral("hidden"));
  EXPECT_EQ(TakeSeen(), QStringList{});
}

// Space on Truco calls; the computer takes the call, which switches Truco off.
// The focus must not pass on to Correr, where one more Space would run from
// the hand: it goes to "Sobre", and stays there once the message is closed.
TEST_F(TableKeysTest, SwitchingOffTheFocusedButtonLeavesTheFocusOnSobre) {
  Rig(kFirstHand);
  Rig(kSecondHand);
  Start();
  Type(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Control("BtTruco"));
  Answer(PressEnter());
  Type(Qt::Key_Space);
  EXPECT_EQ(TakeSeen(), QStringList{QStringLiteral("Atenção: Venha...")});
  ASSERT_FALSE(Control("BtTruco")->isEnabled());
  EXPECT_EQ(KeyTarget(), Control("Button2"));
}

TEST_F(TableKeysTest, TheTableTakesItsKeysBeforeAButtonHeldDownByTheSpaceBar) {
  Start();
  QWidget* sobre = Control("Button2");
  ASSERT_EQ(QApplication::focusWidget(), sobre);
  // A press without its release leaves the button down when Esc arrives.
  QTest::keyPress(sobre, Qt::Key_Space);
  Type(Qt::Key_Escape);  // a button held down would take Esc to let go of itself
  EXPECT_TRUE(window_.State().quit_requested);
}

TEST_F(TableKeysTest, AKeyHeldDownActsOncePerPress) {
  Start();
  Answer(PressEnter());
  for (bool repeat : {false, true, true}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(KeyTarget(), &press);
  }
  WaitUntilIdle();
  EXPECT_EQ(TakeSeen(), QStringList{Plain("Truco desativado")});
}

enum class Ending { Esc, ShiftEsc, CloseBox, EscInManilhas };

// The parameter interface is added on its own because TableWindowTest is already a test fixture;
// TestWithParam would bring in a second Test base.
class TableEndingTest : public TableWindowTest, public ::testing::WithParamInterface<Ending> {
 protected:
  void End() {
    switch (GetParam()) {
      case Ending::Esc: Type(Qt::Key_Escape); break;
      case Ending::ShiftEsc: Type(Qt::Key_Escape, Qt::ShiftModifier); break;
      case Ending::CloseBox: window_.close(); break;
      case Ending::EscInManilhas:
        // Queued first, since F5 opens the manilhas dialog and this Esc is meant for that dialog,
        // not for the table.
        Answer(testing::TypeKey(Qt::Key_Escape));
        Type(Qt::Key_F5);
        break;
    }
  }
};

TEST_P(TableEndingTest, TakesTheTableOffTheScreenAndShowsNothingMore) {
  Start();
  End();
  EXPECT_TRUE(window_.State().quit_requested);
  EXPECT_TRUE(window_.Ending());
  EXPECT_FALSE(window_.isVisible());
  // Forgets what the ending itself showed, such as the manilhas dialog, so that the final check
  // covers only the keys and the close below.
  TakeSeen();
  // Nothing the game would still be asked for shows up.
  for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F12}) QTest::keyClick(&window_, key);
  // After CloseBox this is a second close, which must be just as silent.
  window_.close();
  EXPECT_TRUE(TakeSeen().isEmpty());
}

std::string EndingName(const ::testing::TestParamInfo<Ending>& info) {
  static constexpr const char* kNames[] = {"Esc", "ShiftEsc", "CloseBox", "EscInManilhas"};
  // Indexed by the enum's value, so the names must stay in the order of Ending. They become part
  // of the test names, where they have to be unique and free of spaces.
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, TableEndingTest,
                         ::testing::Values(Ending::Esc, Ending::ShiftEsc, Ending::CloseBox,
                                           Ending::EscInManilhas),
                         EndingName);

// Left and Right move among the hand cards still held and the vira, as they
// lie on the table, and stop at either end.
TEST_F(TableKeysTest, LeftAndRightMoveAmongTheHandCardsAndTheVira) {
  Rig(kFirstHand);
  Start();
  Control("sCarta01")->setFocus();
  const auto focused = [] { return QApplication::focusWidget()->objectName(); };
  Type(Qt::Key_Left);
  EXPECT_EQ(focused(), QStringLiteral("sCarta01"));
  Type(Qt::Key_Right);
  EXPECT_EQ(focused(), QStringLiteral("sCarta02"));
  Type(Qt::Key_Right);
  Type(Qt::Key_Right);
  EXPECT_EQ(focused(), QStringLiteral("Virada"));
  Type(Qt::Key_Right);
  EXPECT_EQ(focused(), QStringLiteral("Virada"));
  // A card played is passed over.
  Answer(PressEnter());  // the computer's truco that follows, taken
  Type(Qt::Key_F3);
  Control("Virada")->setFocus();
  Type(Qt::Key_Left);
  Type(Qt::Key_Left);
  EXPECT_EQ(focused(), QStringLiteral("sCarta01"));
}

}  // namespace
}  // namespace zimbral
