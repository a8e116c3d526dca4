// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player chooses the opponent from the table's menu; the choice sits
// down at the next hand, and the window says who plays.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>

#include "table_window_fixture.h"

namespace zimbral {
namespace {

// The player holds the two highest manilhas (the vira a 7 makes the Queens
// manilhas), the computer three small cards: the player takes both rounds.
const std::vector<std::string> kPlayersHand{"C12", "H12", "S4", "D4", "S5", "H6", "S7"};

class TableOpponentTest : public TableWindowTest {
 protected:
  // The part of the table's menu that chooses the opponent.
  static QMenu* OpponentsOf(QMenu* menu) {
    for (QAction* entry : menu->actions()) {
      if (entry->menu() && entry->menu()->accessibleName() == QStringLiteral("Adversário")) {
        return entry->menu();
      }
    }
    return nullptr;
  }

  // The table's menu, opened by the key `key`, chooses `choice`.
  void ChooseFromMenu(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& choice) {
    QTest::keyClick(KeyTarget(), key, modifiers);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&menu] {
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      return menu != nullptr;
    }));
    QMenu* opponents = OpponentsOf(menu);
    ASSERT_NE(opponents, nullptr);
    QStringList texts;
    for (QAction* action : opponents->actions()) texts << action->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("&Normal"), QStringLiteral("&Difícil"), QString(),
                                  QStringLiteral("A escolha vale a partir da próxima mão")}));
    for (QAction* action : opponents->actions()) {
      if (action->text() == choice) action->trigger();
    }
    menu->close();
  }
};

TEST_F(TableOpponentTest, DificilChosenFromTheMenuPlaysFromTheNextHand) {
  Rig(kPlayersHand);
  Rig(kPlayersHand);
  Rig(kPlayersHand);
  Start();
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("Zimbral"));

  ChooseFromMenu(Qt::Key_Menu, Qt::NoModifier, QStringLiteral("&Difícil"));
  EXPECT_EQ(window_.ChosenOpponent(), Opponent::Dificil);
  EXPECT_EQ(window_.SeatedOpponent(), Opponent::Normal);
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("Zimbral (na próxima mão: Difícil)"));

  // The player takes this hand; Difícil sits down as the next is dealt and
  // leads it.
  Click("sCarta01");
  Answer(PressEnter());
  Click("sCarta02");
  EXPECT_EQ(TakeSeen(), QStringList{QStringLiteral("Atenção: 1 Tento para Você")});
  EXPECT_EQ(window_.SeatedOpponent(), Opponent::Dificil);
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("Zimbral — Difícil"));
  EXPECT_EQ(window_.accessibleDescription(), QStringLiteral("Adversário: Difícil"));

  // Difícil has led its card; the player's manilhas take the hand again.
  EXPECT_NE(Shown("pMinha"), QStringLiteral("hidden"));
  Click("sCarta01");
  Answer(PressEnter());
  Click("sCarta02");
  EXPECT_EQ(TakeSeen(), QStringList{QStringLiteral("Atenção: 1 Tento para Você")});
  EXPECT_EQ(Control<QLabel>("LblVoce")->text(), QStringLiteral("2"));

  // Shift+F10 opens the same menu; back to Normal from the next hand.
  ChooseFromMenu(Qt::Key_F10, Qt::ShiftModifier, QStringLiteral("&Normal"));
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("Zimbral — Difícil (na próxima mão: Normal)"));
}

// A right click on the green cloth opens the menu too.
TEST_F(TableOpponentTest, ARightClickOnTheClothOffersTheChoice) {
  Rig(kPlayersHand);
  Start();
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(250, 240),
                          window_.mapToGlobal(QPoint(250, 240)));
  QApplication::sendEvent(&window_, &click);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(OpponentsOf(menu), nullptr);
  menu->close();
}

}  // namespace
}  // namespace zimbral
