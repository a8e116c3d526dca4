// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Como jogar": opened by F1 and from the table's menu, closed by Esc; it
// names every key the table answers to, and its cards are the table's own
// pictures.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeySequence>
#include <QMenu>
#include <QTableWidget>

#include "presentation/reading_keys.h"
#include "presentation/rules_text.h"
#include "table_window_fixture.h"
#include "ui/card_renderer.h"
#include "ui/how_to_play.h"
#include "ui/table_keys.h"
#include "ui/table_menu.h"

namespace zimbral {
namespace {

class HowToPlayTest : public TableWindowTest {
 protected:
  HowToPlay* Help() { return window_.findChild<HowToPlay*>(); }

  void ExpectOpenThenClosedByEsc() {
    HowToPlay* help = Help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Como jogar"));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : help,
                    Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(window_.Ending()) << "Esc in the help ended the game";
  }
};

TEST_F(HowToPlayTest, OpensWithF1AndFromTheTablesMenuAndEscClosesIt) {
  Rig(kFirstHand);
  Start();
  Type(Qt::Key_F1);
  ExpectOpenThenClosedByEsc();

  QContextMenuEvent right_click(QContextMenuEvent::Mouse, QPoint(250, 470),
                                window_.mapToGlobal(QPoint(250, 470)));
  QApplication::sendEvent(&window_, &right_click);
  auto* menu = window_.findChild<TableMenu*>();
  ASSERT_NE(menu, nullptr);
  QAction* how_to_play = menu->actions().value(0);
  ASSERT_NE(how_to_play, nullptr);
  EXPECT_EQ(how_to_play->text(), QStringLiteral("&Como jogar"));
  EXPECT_EQ(how_to_play->shortcut(), QKeySequence(Qt::Key_F1));
  how_to_play->trigger();
  menu->close();
  ExpectOpenThenClosedByEsc();
}

// Every key from Esc to F35 and the Menu key: each one the table takes is
// written in the help, as a key is written on the keyboard.
TEST(HowToPlayText, NamesEveryKeyTheTableAnswersTo) {
  const HowToPlay help;
  const QString text = help.Text();
  QStringList taken;
  std::vector<int> keys{Qt::Key_Menu};
  for (int key = Qt::Key_Escape; key <= Qt::Key_F35; ++key) keys.push_back(key);
  for (int key : keys) {
    const QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    if (TableKeyOf(press).key == Key::Other) continue;
    const QString written = QKeySequence(key).toString();
    taken << written;
    EXPECT_TRUE(text.contains(written + QLatin1Char(':'))) << written.toStdString();
  }
  EXPECT_EQ(taken.size(), static_cast<qsizetype>(kTableKeys.size()));
  // The reading keys are the ones the speech answers to: the same list.
  for (const ReadingKey& key : kReadingKeys) {
    EXPECT_TRUE(text.contains(QLatin1String(key.written) + QLatin1Char(':'))) << key.written;
  }
  for (const char* rule :
       {"8, 9 e 10", "vira", "manilhas", "Gato", "Truco", "Correr", "mão de onze",
        "Jogar Novamente?", "empatam", "Corte", "marcador", "tentos", "Mim", "Normal", "Difícil"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(rule))) << rule;
  }
}

// By ear: it opens at its first heading, not reading itself through; Tab
// goes from heading to heading, each read with its section; the keys are a
// table, one key a row, reading keys included.
TEST(HowToPlayByEar, OpensAtTheFirstHeadingAndTheKeysAreATable) {
  HowToPlay help;
  help.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  help.activateWindow();
  QApplication::setActiveWindow(&help);
  QStringList headings;
  for (const RulesSection& section : RulesSections()) headings << QString::fromUtf8(section.title);
  headings << QStringLiteral("As teclas");
  for (const QString& expected : headings) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(focus);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->role(), QAccessible::Heading) << expected.toStdString();
    EXPECT_EQ(heading->text(QAccessible::Name), expected);
    EXPECT_FALSE(heading->text(QAccessible::Description).isEmpty());
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  auto* keys = help.findChild<QTableWidget*>(QStringLiteral("Teclas"));
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), keys);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(keys);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  ASSERT_NE(table->tableInterface(), nullptr);
  EXPECT_EQ(table->tableInterface()->rowCount(),
            static_cast<int>(kTableKeys.size() + kReadingKeys.size()));
  EXPECT_EQ(table->tableInterface()->columnCount(), 2);
}

// The card pictures are card views drawing from the renderer the table
// draws from, at the screen's pixel ratio, and each says its card.
TEST(HowToPlayCards, AreTheTablesPicturesAtTheScreensRatio) {
  HowToPlay help;
  help.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  const QList<CardWidget*> cards = help.findChildren<CardWidget*>();
  ASSERT_GE(cards.size(), 20);
  for (CardWidget* card : cards) {
    const qreal dpr = card->devicePixelRatioF();
    const QImage drawn = card->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = CardRenderer::Shared()
                                .Pixmap(card->imageName(), dpr)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(drawn.size(), expected.size()) << card->imageName().toStdString();
    // Inside the rounded corners, where the table's green does not show.
    const QRect inside = QRect(QPoint(0, 0), drawn.size()).adjusted(8, 8, -8, -8);
    EXPECT_EQ(drawn.copy(inside), expected.copy(inside)) << card->imageName().toStdString();
    EXPECT_FALSE(card->accessibleName().isEmpty());
  }
  EXPECT_NE(cards.front()->imageName(), QStringLiteral("CASTLE"));
}

}  // namespace
}  // namespace zimbral
