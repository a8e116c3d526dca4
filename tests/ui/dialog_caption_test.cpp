// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A dialog's own caption strip, as it replaces the title bar that Qt's
// Wayland plugin would draw: every dialog goes frameless, its content moves
// down beneath the strip unchanged, the strip's close button closes only the
// dialogs that have one on X, a long title shows whole, and assistive
// technology still reads the dialog by its title and never the strip.
#include "ui/dialog_caption.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QMap>
#include <QTest>
#include <functional>
#include <memory>

#include "ui/about_dialog.h"
#include "ui/manilhas_dialog.h"
#include "ui/message_box.h"
#include "ui/modal_run.h"
#include "ui/plain_message_dialog.h"
#include "ui/raise_dialog.h"
#include "ui/score_dialog.h"
#include "ui/text_input_dialog.h"

namespace zimbral {
namespace {

struct DialogCase {
  const char* name;
  std::function<QDialog*()> make;
  bool has_close_button;
};

const DialogCase kDialogs[] = {
    {"message", [] { return new MessageBox(QStringLiteral("Eu")); }, true},
    {"about", [] { return new AboutDialog; }, true},
    {"plain message",
     [] { return new PlainMessageDialog(QStringLiteral("Zimbral"), QStringLiteral("Ok")); }, true},
    {"password",
     [] {
       return new TextInputDialog(QStringLiteral("Senha"), QStringLiteral("Senha:"),
                                  QLineEdit::Password);
     },
     true},
    {"truco", [] { return new RaiseDialog(RaiseOffer::Truco); }, false},
    {"score", [] { return new ScoreDialog; }, false},
    {"manilhas", [] { return new ManilhasDialog; }, false},
};

QWidget* StripOf(QDialog& dialog) {
  return dialog.findChild<QWidget*>(QStringLiteral("ownCaption"), Qt::FindDirectChildrenOnly);
}

QString AccessibleName(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

TEST(DialogCaption, TakesTheTitleBarsPlaceAboveTheDialogsUnchangedContent) {
  for (const DialogCase& dialog_case : kDialogs) {
    SCOPED_TRACE(dialog_case.name);
    std::unique_ptr<QDialog> dialog(dialog_case.make());
    const QString name = AccessibleName(dialog.get());
    const int height = dialog->height();
    QMap<QWidget*, QRect> content;
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      content[child] = child->geometry();
    }

    DrawOwnCaption(*dialog);
    DrawOwnCaption(*dialog);  // once only
    QWidget* strip = StripOf(*dialog);
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(strip->geometry(), QRect(0, 0, dialog->width(), strip->height()));
    EXPECT_GT(strip->height(), 0);
    EXPECT_EQ(dialog->height(), height + strip->height());
    EXPECT_EQ(dialog->findChildren<QWidget*>(QStringLiteral("ownCaption")).size(), 1);
    for (auto [child, was] : content.asKeyValueRange()) {
      EXPECT_EQ(child->y(), was.y() + strip->height()) << child->metaObject()->className();
      EXPECT_EQ(child->size(), was.size()) << child->metaObject()->className();
    }
    EXPECT_EQ(AccessibleName(dialog.get()), name);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(strip)->state().invisible);

    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const int middle = strip->height() / 2;
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() - middle, middle));
    EXPECT_EQ(dialog->isVisible(), !dialog_case.has_close_button);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
  }
}

// The table's strip keeps its minimise and close boxes, the one left of the
// other, and has no maximise box, which under weston ended the program.
TEST(DialogCaption, TheTablesStripMinimisesAndClosesAndNeverMaximises) {
  QWidget table(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                             Qt::WindowCloseButtonHint);
  table.setWindowTitle(QStringLiteral("Zimbral"));
  table.setFixedSize(507, 489);
  DrawOwnCaption(table);
  EXPECT_FALSE(table.windowFlags() & Qt::WindowMaximizeButtonHint);
  QWidget* strip =
      table.findChild<QWidget*>(QStringLiteral("ownCaption"), Qt::FindDirectChildrenOnly);
  ASSERT_NE(strip, nullptr);
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  const int middle = strip->height() / 2;
  const QPoint close(strip->width() - middle, middle);
  const QPoint minimise = close - QPoint(strip->height(), 0);
  QTest::mouseClick(strip, Qt::LeftButton, {}, close - QPoint(3 * strip->height(), 0));
  EXPECT_FALSE(table.isMinimized() || table.isMaximized() || !table.isVisible());
  QTest::mouseClick(strip, Qt::LeftButton, {}, minimise);
  EXPECT_TRUE(QTest::qWaitFor([&] { return table.isMinimized(); }));
  table.showNormal();
  QTest::mouseClick(strip, Qt::LeftButton, {}, close);
  EXPECT_FALSE(table.isVisible());
}

// Under a window manager's title bar, which may hold the window's icon and
// three buttons whatever the dialog asks for, every dialog opens wide enough
// for its whole title beside them: "Atenção", not "Ate…ão".
TEST(DialogCaption, EveryDialogOpensWideEnoughForItsTitleBesideAFramesButtons) {
  constexpr int kFramesIconAndButtons = 4 * 24;
  for (const DialogCase& dialog_case : kDialogs) {
    SCOPED_TRACE(dialog_case.name);
    std::unique_ptr<QDialog> dialog(dialog_case.make());
    OpenModal(*dialog, [](int) {});
    QFont bold = dialog->font();
    bold.setBold(true);
    EXPECT_GE(dialog->width() - kFramesIconAndButtons,
              QFontMetrics(bold).horizontalAdvance(dialog->windowTitle()));
    dialog->reject();
  }
}

// The columns of the strip where the title leaves ink, left of the close
// button: its drawn width.
int TitleInkWidth(QWidget* strip) {
  const QImage image = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int first = image.width();
  int last = -1;
  for (int y = 3; y < image.height() - 3; ++y) {
    const QRgb background = image.pixel(3, y);
    for (int x = 3; x < image.width() - image.height(); ++x) {
      if (image.pixel(x, y) == background) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  return last - first + 1;
}

TEST(DialogCaption, ALongTitleShowsWhole) {
  const QString title =
      QStringLiteral("Senha para ver as cartas que o computador tem na mão nesta rodada");
  TextInputDialog dialog(title, QStringLiteral("Senha:"), QLineEdit::Password);
  ASSERT_GT(QFontMetrics(dialog.font()).horizontalAdvance(title), dialog.width());
  DrawOwnCaption(dialog);
  QWidget* strip = StripOf(dialog);
  EXPECT_GE(TitleInkWidth(strip), strip->fontMetrics().horizontalAdvance(title) - 4);
}

}  // namespace
}  // namespace zimbral
