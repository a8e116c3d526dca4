// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Back from one of its dialogs, the table's activation reaches its widgets
// but not the accessibility bridge, which would have the screen reader read
// the whole window again; coming back from anywhere else is told as before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTest>

#include "ui/quiet_return.h"

namespace zimbral {
namespace {

// Counts the window-system activations of `window`, as the bridge sees
// them (it filters the application's events), or every activation the
// window itself receives.
class Activations : public QObject {
 public:
  Activations(QObject* watched, bool spontaneous_only)
      : watched_(watched), spontaneous_only_(spontaneous_only) {}
  bool eventFilter(QObject* target, QEvent* event) override {
    if (target == watched_ && event->type() == QEvent::WindowActivate &&
        (event->spontaneous() || !spontaneous_only_)) {
      ++count;
    }
    return false;
  }
  int count = 0;

 private:
  QObject* watched_;
  bool spontaneous_only_;
};

void Activate(QWidget& widget) {
  widget.show();
  widget.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&widget] { return widget.isActiveWindow(); }));
}

TEST(QuietReturn, KeepsOnlyTheReturnFromItsOwnDialogFromTheBridge) {
  QWidget table;
  Activations bridge(&table, true);
  qApp->installEventFilter(&bridge);
  Activations widgets(&table, false);
  table.installEventFilter(&widgets);
  new QuietReturn(&table);

  Activate(table);
  EXPECT_EQ(bridge.count, 1) << "the table is told when it comes up";

  for (int dialogs = 1; dialogs <= 2; ++dialogs) {
    QDialog dialog(&table);
    Activate(dialog);
    dialog.hide();
    Activate(table);
    EXPECT_EQ(bridge.count, 1) << "told again after dialog " << dialogs;
    EXPECT_EQ(widgets.count, 1 + dialogs) << "the widgets missed the activation";
  }

  QWidget another_program;
  Activate(another_program);
  Activate(table);
  EXPECT_EQ(bridge.count, 2) << "coming back from elsewhere is news";
  qApp->removeEventFilter(&bridge);
}

}  // namespace
}  // namespace zimbral
