// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The raise dialogs: each button gives its answer, the raise has the focus on
// opening, the underlined letters answer, Esc asks the program to end.
#include "ui/raise_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <ostream>

#include "modal_driver.h"
#include "ui/blinking_label.h"

namespace zimbral {
namespace {

// Runs one raise dialog from opening to answer: AnswerOf queues the action, Ask opens the dialog
// without a parent, and the kind given to the callback comes back for comparison. The tables of
// buttons and keys and the per-offer tests go through here, while the tests of looks, focus frame
// and titles build a RaiseDialog themselves. AnswerOf falls back to Pass when no answer comes, and
// no case expects Pass, so a silent dialog cannot match by accident.
ActionKind AnswerOffer(RaiseOffer offer, testing::DialogAction action) {
  return testing::AnswerOf(
      [offer](Answered answered) { RaiseDialog::Ask(nullptr, offer, std::move(answered)); },
      std::move(action));
}

struct ButtonCase {
  RaiseOffer offer;
  // The full button text with its ampersand, since ButtonCaptioned compares whole captions.
  const char* caption;
  ActionKind answer;
};

const char* OfferName(RaiseOffer offer) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point here
  // when an offer is added; the "?" below serves values outside the three.
  switch (offer) {
    case RaiseOffer::Truco:
      return "Truco";
    case RaiseOffer::Seis:
      return "Seis";
    case RaiseOffer::Nove:
      return "Nove";
  }
  return "?";
}

// The test framework finds this by the argument's type and prints, for example, "Truco &Venha" for
// a failing case instead of raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) {
  *os << OfferName(c.offer) << " " << c.caption;
}

class RaiseDialogButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(RaiseDialogButtons, GiveTheirAnswer) {
  const ButtonCase& c = GetParam();
  EXPECT_EQ(AnswerOffer(c.offer, testing::ClickButton(QString::fromUtf8(c.caption))), c.answer);
}

// Accept and Refuse keep their captions in all three offers, but the raise is captioned with the
// next step: Truco shows "&Seis", Seis shows "&Nove" and Nove shows "&Doze". A new offer needs its
// three rows here.
INSTANTIATE_TEST_SUITE_P(AllOffers, RaiseDialogButtons,
                         ::testing::Values(ButtonCase{RaiseOffer::Truco, "&Venha", ActionKind::Accept},
                                           ButtonCase{RaiseOffer::Truco, "&Seis", ActionKind::Raise},
                                           ButtonCase{RaiseOffer::Truco, "&Correr", ActionKind::Refuse},
                                           ButtonCase{RaiseOffer::Seis, "&Venha", ActionKind::Accept},
                                           ButtonCase{RaiseOffer::Seis, "&Nove", ActionKind::Raise},
                                           ButtonCase{RaiseOffer::Seis, "&Correr", ActionKind::Refuse},
                                           ButtonCase{RaiseOffer::Nove, "&Venha", ActionKind::Accept},
                                           ButtonCase{RaiseOffer::Nove, "&Doze", ActionKind::Raise},
                                           ButtonCase{RaiseOffer::Nove, "&Correr", ActionKind::Refuse}));

struct KeyCase {
  RaiseOffer offer;
  Qt::Key key;
  // An empty {} in the table means no modifier.
  Qt::KeyboardModifiers modifiers;
  ActionKind answer;
};

// Key and modifiers are joined into one sequence, so the S key with Alt on the Truco offer prints
// as "Truco Alt+S".
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << OfferName(c.offer) << " " << QKeySequence(c.key | c.modifiers).toString().toStdString();
}

class RaiseDialogKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(RaiseDialogKeys, AnswerLikeTheirButton) {
  const KeyCase& c = GetParam();
  // The key goes to whichever widget has the focus, not to a button picked by the test, so the
  // Enter and Space cases also depend on the raise having the focus at opening.
  EXPECT_EQ(AnswerOffer(c.offer, testing::TypeKey(c.key, c.modifiers)), c.answer);
}

// Enter and Space right after opening answer with the raise, which has the
// focus; the underlined letters work with Alt and, on a focused button, alone.
INSTANTIATE_TEST_SUITE_P(
    AllOffers, RaiseDialogKeys,
    ::testing::Values(KeyCase{RaiseOffer::Truco, Qt::Key_Return, {}, ActionKind::Raise},
                      KeyCase{RaiseOffer::Seis, Qt::Key_Return, {}, ActionKind::Raise},
                      KeyCase{RaiseOffer::Nove, Qt::Key_Enter, Qt::KeypadModifier, ActionKind::Raise},
                      KeyCase{RaiseOffer::Seis, Qt::Key_Space, {}, ActionKind::Raise},
                      KeyCase{RaiseOffer::Truco, Qt::Key_S, Qt::AltModifier, ActionKind::Raise},
                      KeyCase{RaiseOffer::Seis, Qt::Key_N, Qt::AltModifier, ActionKind::Raise},
                      KeyCase{RaiseOffer::Nove, Qt::Key_D, Qt::AltModifier, ActionKind::Raise},
                      KeyCase{RaiseOffer::Truco, Qt::Key_V, Qt::AltModifier, ActionKind::Accept},
                      KeyCase{RaiseOffer::Nove, Qt::Key_C, Qt::AltModifier, ActionKind::Refuse},
                      KeyCase{RaiseOffer::Truco, Qt::Key_V, {}, ActionKind::Accept},
                      KeyCase{RaiseOffer::Seis, Qt::Key_V, {}, ActionKind::Accept},
                      KeyCase{RaiseOffer::Nove, Qt::Key_V, {}, ActionKind::Accept},
                      KeyCase{RaiseOffer::Truco, Qt::Key_C, {}, ActionKind::Refuse},
                      KeyCase{RaiseOffer::Seis, Qt::Key_C, {}, ActionKind::Refuse},
                      KeyCase{RaiseOffer::Nove, Qt::Key_D, {}, ActionKind::Raise}));

class RaiseDialogOffers : public ::testing::TestWithParam<RaiseOffer> {};

TEST_P(RaiseDialogOffers, EscAsksToEnd) {
  EXPECT_EQ(AnswerOffer(GetParam(), testing::TypeKey(Qt::Key_Escape)), ActionKind::Quit);
}

// In a plain QDialog both Esc and close() end in reject(). The game tells them apart, Quit for Esc
// and Dismiss for a bare close, so a change to how the dialog rejects must keep both tests
// passing.
TEST_P(RaiseDialogOffers, ClosedWithoutAButtonAnswersNothing) {
  EXPECT_EQ(AnswerOffer(GetParam(), [](QDialog* dialog) { dialog->close(); }), ActionKind::Dismiss);
}

TEST_P(RaiseDialogOffers, HasNoTitleBarButtonsAndBlinksItsTitle) {
  RaiseDialog dialog(GetParam());
  const Qt::WindowFlags flags = dialog.windowFlags();
  // The masked value is zero only when none of the four hints is set, so one stray hint fails the
  // check.
  EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(dialog.size(), QSize(RaiseDialog::kWidth, RaiseDialog::kHeight));
  auto* title = dialog.findChild<BlinkingLabel*>();
  ASSERT_NE(title, nullptr);
  // The dialog was never shown, so the blinking must already have been started by its
  // construction.
  EXPECT_TRUE(title->isBlinking());
}

INSTANTIATE_TEST_SUITE_P(All, RaiseDialogOffers,
                         ::testing::Values(RaiseOffer::Truco, RaiseOffer::Seis, RaiseOffer::Nove));

// The default frame tells what Enter does: the raise, also while the dialog
// is inactive (another window took the keyboard away from its focused
// button), never Correr.
TEST(RaiseDialog, TheRaiseKeepsTheDefaultFrameWhileInactive) {
  RaiseDialog dialog(RaiseOffer::Seis);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  const auto button = [&dialog](const char* caption) {
    return testing::ButtonCaptioned(&dialog, QString::fromUtf8(caption));
  };
  // The dialog's own focus widget is asked for, not the application's, as it is remembered even
  // while another window is active.
  QWidget* focus = dialog.focusWidget();
  ASSERT_EQ(focus, button("&Nove"));
  // The events are sent by hand, so no second window is needed and the real focus stays put. An
  // auto-default QPushButton can hand the default back to another button when it loses the focus,
  // which is why the frame is checked after FocusOut as well. FocusIn comes last, leaving the
  // button as focused for the Return key below.
  for (const QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
    QFocusEvent event(type, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(focus, &event);
    EXPECT_TRUE(button("&Nove")->isDefault()) << type;
    EXPECT_FALSE(button("&Correr")->isDefault()) << type;
    EXPECT_FALSE(button("&Venha")->isDefault()) << type;
  }
  QTest::keyClick(focus, Qt::Key_Return);
  // This dialog was opened with show() and has no answer callback, so the outcome is read from its
  // result code.
  EXPECT_EQ(dialog.result(), RaiseDialog::Raise);
}

TEST(RaiseDialog, CaptionsAndTitlesNameTheOffer) {
  struct Case {
    RaiseOffer offer;
    const char* caption;
    const char* title;
  };
  // Titles are compared exactly, including the space that ends "T R U C O " and is absent from the
  // other two.
  for (const Case& c :
       {Case{RaiseOffer::Truco, "Truco", "T R U C O "}, Case{RaiseOffer::Seis, "Seis", "S E I S"},
        Case{RaiseOffer::Nove, "Nove", "N O V E"}}) {
    RaiseDialog dialog(c.offer);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(dialog.findChild<BlinkingLabel*>()->text(), QString::fromUtf8(c.title));
  }
}

}  // namespace
}  // namespace zimbral
