// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A table window dealing rigged cards, shown offscreen, with the modal
// dialogs it opens answered in order by queued actions and written down as
// the player would have seen them. Each input waits until the window has
// shown all it made happen.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "default_password_in_the_clear.h"
#include "modal_driver.h"
#include "rigged_deals.h"
#include "ui/card_widget.h"
#include "ui/table_window.h"

// Readable failures: texts print as themselves.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace zimbral {

// "Atenção: 3 Tentos para Mim": a dialog's caption and the texts of its labels.
inline QString Describe(QDialog* dialog) {
  QStringList texts;
  for (const QLabel* label : dialog->findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) texts << label->text();
  }
  return dialog->windowTitle() + QStringLiteral(": ") + texts.join(QStringLiteral(" / "));
}

class TableWindowTest : public ::testing::Test {
 protected:
  static constexpr int kPollMs = 5;

  TableWindowTest() : window_(password_, deals_) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerOpenDialog(); });
    poll_.start(kPollMs);
  }
  ~TableWindowTest() override {
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " dialog(s) expected but never opened";
  }

  // Queues a deal: the player's three cards, the computer's three, the vira.
  void Rig(const std::vector<std::string>& names) { ASSERT_TRUE(deals_.Rig(names)); }

  // Shows the window, which deals the first hand.
  void Start() {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    WaitUntilIdle();
  }
  // Until the window has shown everything and no dialog of its waits.
  void WaitUntilIdle() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return window_.Idle() || window_.Ending(); }))
        << "the table still shows what happened, or a dialog waits";
  }

  // The next modal dialog gets `answer`.
  void Answer(testing::DialogAction answer) { answers_.push_back(std::move(answer)); }
  // The dialogs opened so far, described; forgets them.
  QStringList TakeSeen() { return std::exchange(seen_, {}); }

  template <typename Widget = QWidget>
  Widget* Control(const char* name) {
    auto* control = window_.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  void Click(const char* name) {
    QTest::mouseClick(Control(name), Qt::LeftButton);
    WaitUntilIdle();
  }
  // Where the player's keys go: the control of the table that has the focus.
  QWidget* KeyTarget() {
    // Offscreen, the table is not made active again when a dialog closes.
    if (window_.isVisible() && !window_.isActiveWindow()) {
      window_.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : &window_;
  }
  void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(KeyTarget(), key, modifiers);
    WaitUntilIdle();
  }
  // What the card view `name` shows: its image, or "hidden".
  QString Shown(const char* name) {
    auto* card = Control<CardWidget>(name);
    return card->isVisible() ? card->imageName() : QStringLiteral("hidden");
  }

  RiggedDeals deals_;
  DefaultPasswordInTheClear password_;
  TableWindow window_;

 private:
  void AnswerOpenDialog() {
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow()) return;
    seen_ << Describe(dialog);
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected dialog " << seen_.back().toStdString();
      dialog->reject();
      return;
    }
    const testing::DialogAction answer = std::move(answers_.front());
    answers_.pop_front();
    answer(dialog);
    if (dialog && dialog->isVisible()) {
      ADD_FAILURE() << "the dialog stayed open: " << seen_.back().toStdString();
      dialog->reject();
    }
  }

  QTimer poll_;
  std::deque<testing::DialogAction> answers_;
  QStringList seen_;
};

// The hands of the typical game: the player leads an Ace, the computer takes
// round 1 with a manilha and offers truco; in the next hand the computer
// leads its three and the player answers with the five, a manilha.
inline const std::vector<std::string> kFirstHand{"S1", "C4", "H5", "H13", "D12", "H12", "S7"};
inline const std::vector<std::string> kSecondHand{"S5", "H6", "C7", "H1", "C3", "S13", "D4"};

inline testing::DialogAction PressEnter() { return testing::TypeKey(Qt::Key_Return); }

}  // namespace zimbral
