// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The back-design menu on the computer's hand: a right click offers the
// seven designs with the one in use checked, while the computer has played
// nothing in the hand; afterwards the right click opens nothing.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QMenu>

#include "table_window_fixture.h"

namespace zimbral {
namespace {

class BackDesignMenuTest : public TableWindowTest {
 protected:
  struct Offered {
    QStringList items;
    QString checked;
  };

  // Right-clicks `card`; if a menu opens, notes what it offers and picks
  // `choice` (nothing: Esc). Returns nothing when no menu opened.
  std::optional<Offered> RightClick(const char* card, const QString& choice) {
    std::optional<Offered> offered;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      offered.emplace();
      QAction* chosen = nullptr;
      for (QAction* item : menu->actions()) {
        offered->items << item->text();
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
        if (item->isChecked()) offered->checked = item->text();
        if (item->text() == choice) chosen = item;
      }
      if (chosen) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
      } else {
        QTest::keyClick(menu, Qt::Key_Escape);
      }
    });
    QWidget* target = Control(card);
    const QPoint pos = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
    QApplication::processEvents();  // a timer left over after no menu opened
    return offered;
  }
};

const QStringList kDesigns{"&Castelo", "&Padrão", "&Robo", "P&raia", "P&eixes", "&Rosas", "&Hand"};

TEST_F(BackDesignMenuTest, OffersTheSevenDesignsAndTurnsTheComputersBacks) {
  Rig(kFirstHand);
  Start();
  const std::optional<Offered> first = RightClick("mCarta02", QStringLiteral("&Robo"));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->items, kDesigns);
  EXPECT_EQ(first->checked, QStringLiteral("&Castelo"));
  for (const char* card : {"mCarta01", "mCarta02", "mCarta03"}) {
    EXPECT_EQ(Shown(card), QStringLiteral("ROBOT")) << card;
  }
  EXPECT_EQ(Shown("sCarta01"), QStringLiteral("S1"));

  const std::optional<Offered> again = RightClick("mCarta03", QString());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->checked, QStringLiteral("&Robo"));
  EXPECT_EQ(Shown("mCarta03"), QStringLiteral("ROBOT"));
  EXPECT_TRUE(TakeSeen().isEmpty());
}

TEST_F(BackDesignMenuTest, OpensNoMoreOnceTheComputerHasPlayedInTheHand) {
  Rig(kFirstHand);
  Start();
  Answer(testing::ClickButton(QStringLiteral("&Venha")));
  Click("sCarta01");
  EXPECT_FALSE(RightClick("mCarta03", QStringLiteral("&Rosas")));
  EXPECT_EQ(Shown("mCarta03"), QStringLiteral("CASTLE"));
}

}  // namespace
}  // namespace zimbral
