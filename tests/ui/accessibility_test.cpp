// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology reads of the table and its dialogs, through Qt's
// accessibility layer in-process: cards named in Portuguese by what they
// show and never by a face-down card, every visible control named, and the
// changes of a hand announced as they happen.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "table_window_fixture.h"
#include "ui/about_dialog.h"
#include "ui/card_names.h"
#include "ui/manilhas_dialog.h"
#include "ui/message_box.h"
#include "ui/plain_message_dialog.h"
#include "ui/raise_dialog.h"
#include "ui/score_dialog.h"

namespace zimbral {
namespace {

QAccessibleInterface* Read(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}
QString NameOf(QObject* object) { return Read(object)->text(QAccessible::Name); }

// A row that only holds buttons, each named: a screen reader skips it
// unnamed, and would read a name of its own before every button in it.
bool GroupsButtons(QAccessibleInterface* read) {
  if (read->childCount() == 0) return false;
  for (int i = 0; i < read->childCount(); ++i) {
    if (read->child(i)->role() != QAccessible::Button) return false;
  }
  return true;
}

// The visible controls of `window` that assistive technology is told of
// and that have no name, by object name and class.
QStringList UnnamedControls(QWidget* window) {
  QStringList unnamed;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    QAccessibleInterface* read = Read(control);
    if (!control->isVisible() || read->state().invisible) continue;
    if (read->text(QAccessible::Name).trimmed().isEmpty() && !GroupsButtons(read)) {
      unnamed << control->objectName() + QLatin1Char(' ') + control->metaObject()->className();
    }
  }
  return unnamed;
}

TEST(CardNames, NameTheRankThenTheSuitInPortuguese) {
  const struct {
    Card card;
    const char* name;
  } cases[] = {
      {{1, Suit::Spades}, "Ás de Espadas"},   {{2, Suit::Clubs}, "Dois de Paus"},
      {{3, Suit::Diamonds}, "Três de Ouros"}, {{6, Suit::Hearts}, "Seis de Copas"},
      {{11, Suit::Clubs}, "Valete de Paus"},  {{12, Suit::Diamonds}, "Dama de Ouros"},
      {{13, Suit::Hearts}, "Rei de Copas"},
  };
  for (const auto& c : cases) EXPECT_EQ(CardName(c.card), QString::fromUtf8(c.name));
}

// Every card of the deck, face down, reads the same: nothing in its name,
// description, value, help or tooltip tells which card it is.
TEST(CardViewAccessibility, AFaceDownCardGivesNothingAwayUntilItTurns) {
  CardWidget view;
  view.setAccessibleDescription(QStringLiteral("Carta 1 do computador"));
  QAccessibleInterface* read = Read(&view);
  const QString face_down = QString::fromUtf8(kFaceDownName);
  for (Suit suit : {Suit::Spades, Suit::Diamonds, Suit::Clubs, Suit::Hearts}) {
    for (Rank rank : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13}) {
      const Card card{rank, suit};
      view.Display(card, CardLooks{.face_down = true}, true);
      const QString secret = CardName(card);
      EXPECT_EQ(read->text(QAccessible::Name), face_down) << secret.toStdString();
      for (QAccessible::Text kind : {QAccessible::Description, QAccessible::Value,
                                     QAccessible::Help, QAccessible::Accelerator}) {
        EXPECT_FALSE(read->text(kind).contains(secret.section(' ', 0, 0))) << secret.toStdString();
      }
      EXPECT_TRUE(view.toolTip().isEmpty());
      EXPECT_EQ(read->valueInterface(), nullptr);
    }
  }
  view.Display(Card{6, Suit::Hearts}, CardLooks{}, true);
  EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Seis de Copas"));
}

class TableAccessibility : public TableWindowTest {};

TEST_F(TableAccessibility, TheTableIsAWindowWhoseControlsAreAllNamed) {
  Rig(kFirstHand);  // the player holds S1 C4 H5, the computer H13 D12 H12, the vira S7
  Start();
  EXPECT_EQ(Read(&window_)->role(), QAccessible::Window);
  EXPECT_EQ(NameOf(&window_), QStringLiteral("Zimbral"));
  EXPECT_EQ(UnnamedControls(&window_), QStringList());

  const std::pair<const char*, const char*> names[] = {
      {"sCarta01", "Ás de Espadas (F2)"},
      {"sCarta02", "Quatro de Paus (F3)"},
      {"sCarta03", "Cinco de Copas (F4)"},
      {"Virada", "Vira: Sete de Espadas"},
      {"mCarta01", "Carta virada para baixo"},
      {"mCarta02", "Carta virada para baixo"},
      {"mCarta03", "Carta virada para baixo"},
      {"LblEu", "Pontos do computador: 0"},
      {"LblVoce", "Seus pontos: 0"},
      {"EvLabel3D4", "Minhas Cartas"},
      {"PrimeiraSua", "Você ganhou a primeira"},
      {"BtTruco", "Truco"},
  };
  for (const auto& [control, name] : names) {
    EXPECT_EQ(NameOf(Control(control)), QString::fromUtf8(name)) << control;
  }
  // The cards that take a click are buttons; the cards on the table pictures.
  EXPECT_EQ(Read(Control("sCarta01"))->role(), QAccessible::Button);
  EXPECT_EQ(Read(Control("Virada"))->role(), QAccessible::Button);
  EXPECT_EQ(Read(Control("pSua"))->role(), QAccessible::Graphic);
  EXPECT_EQ(Read(Control("EvLabel3D4"))->role(), QAccessible::StaticText);
}

// The first card is played through the press action a screen reader offers;
// the hand then runs as in play, and the names follow it. (Qt sends the
// announcements of these changes only to a listening screen reader: the
// screen-reader check hears them over AT-SPI.)
TEST_F(TableAccessibility, NamesFollowThePlayAndTheComputersHandStaysFaceDown) {
  Rig(kFirstHand);
  Rig(kSecondHand);
  Start();
  Answer(testing::ClickButton(QStringLiteral("&Venha")));
  Read(Control("sCarta01"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  WaitUntilIdle();
  const std::pair<const char*, const char*> round_one[] = {
      {"pSua", "Ás de Espadas"},
      {"pMinha", "Dama de Ouros"},
      {"PrimeiraMinha", "O computador ganhou a primeira"},
      {"sMinha", "Rei de Copas"},
      {"BtTruco", "Seis"},
  };
  for (const auto& [control, name] : round_one) {
    EXPECT_TRUE(Control(control)->isVisible()) << control;
    EXPECT_EQ(NameOf(Control(control)), QString::fromUtf8(name)) << control;
  }

  // The four loses the hand: three points to the computer, and a new deal;
  // the message in the computer's words is said to be the computer's.
  Answer([](QDialog* message) {
    EXPECT_EQ(Read(message)->text(QAccessible::Description),
              QStringLiteral("3 pontos para o computador."));
    PressEnter()(message);
  });
  Click("sCarta02");
  EXPECT_EQ(TakeSeen().size(), 2);
  EXPECT_EQ(NameOf(Control("LblEu")), QStringLiteral("Pontos do computador: 3"));
  EXPECT_EQ(NameOf(Control("sCarta01")), QStringLiteral("Cinco de Espadas (F2)"));
  for (const char* card : {"mCarta02", "mCarta03"}) {
    EXPECT_EQ(NameOf(Control(card)), QString::fromUtf8(kFaceDownName)) << card;
  }
}

// Assistive technology hears that a password is being typed, never its
// characters nor how many there are.
TEST(DialogAccessibility, APasswordFieldTellsNeitherItsCharactersNorTheirCount) {
  QLineEdit field;
  field.setEchoMode(QLineEdit::Password);
  field.show();
  QTest::keyClicks(&field, QStringLiteral("xyz"));
  ASSERT_EQ(field.text(), QStringLiteral("xyz"));
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&field);
  EXPECT_EQ(read->role(), QAccessible::EditableText);
  EXPECT_TRUE(read->state().passwordEdit);
  EXPECT_EQ(read->textInterface(), nullptr);
  EXPECT_EQ(read->valueInterface(), nullptr);
  for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description}) {
    EXPECT_TRUE(read->text(kind).isEmpty()) << kind << read->text(kind).toStdString();
  }
}

TEST(DialogAccessibility, RaiseDialogsReadOutTheirTitleAndOffer) {
  const struct {
    RaiseOffer offer;
    const char* title;
    const char* stake;
  } cases[] = {
      {RaiseOffer::Truco, "Truco", "3 pontos"},
      {RaiseOffer::Seis, "Seis", "6 pontos"},
      {RaiseOffer::Nove, "Nove", "9 pontos"},
  };
  for (const auto& c : cases) {
    RaiseDialog dialog(c.offer);
    dialog.show();
    EXPECT_EQ(Read(&dialog)->role(), QAccessible::Dialog);
    EXPECT_EQ(NameOf(&dialog), QString::fromUtf8(c.title));
    EXPECT_TRUE(Read(&dialog)->text(QAccessible::Description).contains(QString::fromUtf8(c.stake)))
        << c.title;
    EXPECT_EQ(NameOf(dialog.findChild<QWidget*>(QStringLiteral("DRLabel1"))),
              QString::fromUtf8(c.title));
    EXPECT_EQ(UnnamedControls(&dialog), QStringList()) << c.title;
  }
}

// A screen reader reads a dialog's text with its caption from the dialog
// itself, whether or not it has found the label yet; a plain box is named
// by its caption, the program's title, not by the table's title, which
// says the opponent.
TEST(DialogAccessibility, MessagesAndTheQuestionAreReadWithTheirDialog) {
  QWidget table;
  table.setWindowTitle(QStringLiteral("Zimbral (na próxima mão: Difícil)"));
  PlainMessageDialog plain(QStringLiteral("zimbral"), QStringLiteral("Truco desativado"), &table);
  EXPECT_EQ(NameOf(&plain), QStringLiteral("zimbral"));
  EXPECT_EQ(Read(&plain)->text(QAccessible::Description), QStringLiteral("Truco desativado"));

  ScoreDialog score;
  testing::AnswerOf([&score](Answered answered) { score.AskPlayAgain(std::move(answered)); },
                    [](QDialog* dialog) {
                      EXPECT_EQ(Read(dialog)->text(QAccessible::Description),
                                QStringLiteral("Jogar Novamente?"));
                      QTest::mouseClick(testing::ButtonCaptioned(dialog, QStringLiteral("&Não")),
                                        Qt::LeftButton);
                    });
}

TEST(DialogAccessibility, EveryDialogNamesEveryControlItShows) {
  ManilhasDialog manilhas;
  manilhas.show();
  EXPECT_EQ(UnnamedControls(&manilhas), QStringList());
  AboutDialog about;
  about.show();
  EXPECT_EQ(UnnamedControls(&about), QStringList());
  MessageBox message(QStringLiteral("3 Tentos para Mim"));
  message.show();
  EXPECT_EQ(UnnamedControls(&message), QStringList());

  ScoreDialog score;
  testing::AnswerOf(
      [&score](Answered answered) {
        score.AskPlayAgain(std::move(answered));
      },
      [](QDialog* dialog) {
        EXPECT_EQ(UnnamedControls(dialog), QStringList());
        QTest::mouseClick(testing::ButtonCaptioned(dialog, QStringLiteral("&Sim")),
                          Qt::LeftButton);
      });
}

}  // namespace
}  // namespace zimbral
