// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reveal password is checked away from the window's thread: a check
// that takes its time leaves the table answering, its answer turns the
// computer's cards once it comes, and what the check held of the typed
// password is wiped once checked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include "rigged_deals.h"
#include "ui/card_widget.h"
#include "ui/password_check.h"
#include "ui/table_window.h"

namespace zimbral {
namespace {

constexpr int kWaitMs = 5000;

// Accepts "pequeno gafanho", once the test lets it answer (or, should it
// be kept waiting on the window's own thread, after a while).
class HeldChecker final : public PasswordChecker {
 public:
  bool Accepts(std::string_view typed) const override {
    checked_on_ = QThread::currentThread();
    seen_ = std::string(typed);
    started_ = true;
    std::unique_lock lock(mutex_);
    released_.wait_for(lock, std::chrono::milliseconds(kWaitMs), [this] { return release_; });
    return typed == "pequeno gafanho";
  }
  void Release() {
    const std::lock_guard lock(mutex_);
    release_ = true;
    released_.notify_all();
  }

  mutable std::atomic<QThread*> checked_on_ = nullptr;
  mutable std::atomic<bool> started_ = false;
  mutable std::string seen_;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable released_;
  bool release_ = false;
};

TEST(RevealPasswordCheck, TheTableAnswersWhileThePasswordIsCheckedAndTurnsTheCardsOnTheAnswer) {
  RiggedDeals deals;
  ASSERT_TRUE(deals.Rig({"S1", "C4", "H5", "H13", "D12", "H12", "S7"}));
  HeldChecker checker;
  TableWindow window(checker, deals);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.Idle(); }, kWaitMs));
  auto* computers_card = window.findChild<CardWidget*>(QStringLiteral("mCarta01"));
  ASSERT_NE(computers_card, nullptr);

  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_F9);
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }, kWaitMs));
  auto* field = QApplication::activeModalWidget()->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  QTest::keyClicks(field, QStringLiteral("pequeno gafanho"));
  QTest::keyClick(field, Qt::Key_Return);

  // The window's thread goes on: its timers run while the check waits.
  bool timer_ran = false;
  QTimer::singleShot(0, [&] { timer_ran = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return timer_ran && checker.started_; }, kWaitMs));
  EXPECT_NE(checker.checked_on_.load(), window.thread()) << "checked on the window's thread";
  EXPECT_FALSE(window.Idle()) << "the table takes no command before the answer";
  EXPECT_EQ(computers_card->imageName(), QStringLiteral("CASTLE"));

  checker.Release();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.Idle(); }, kWaitMs));
  EXPECT_EQ(checker.seen_, "pequeno gafanho");
  EXPECT_EQ(computers_card->imageName(), QStringLiteral("H13"));
}

TEST(RevealPasswordCheck, TheTypedPasswordIsWipedOnceChecked) {
  HeldChecker checker;
  checker.Release();
  for (const char* typed : {"pequeno gafanho", "errada"}) {
    QString field_text = QString::fromUtf8(typed);
    QString given = field_text;  // shared, as the field's text is
    EXPECT_EQ(AcceptsAndWipes(checker, given), std::string(typed) == "pequeno gafanho") << typed;
    EXPECT_EQ(checker.seen_, typed);
    for (const QString& text : {given, field_text}) {
      EXPECT_EQ(text.count(QChar(0)), text.size()) << typed << ": " << text.toStdString();
    }
  }
}

// The window goes while a check is under way: the check ends before the
// checker may go, and its answer reaches nothing.
TEST(RevealPasswordCheck, ACheckUnderWayIsWaitedForAndForgottenWhenTheWindowGoes) {
  HeldChecker checker;
  bool answered = false;
  {
    PasswordCheck check(checker);
    check.Check(QStringLiteral("pequeno gafanho"), [&](bool) { answered = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(checker.started_); }, kWaitMs));
    checker.Release();
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace zimbral
