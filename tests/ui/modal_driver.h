// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the modal dialogs under test: the action is queued before the code
// under test opens its dialog and acts on the dialog once it is up. A dialog
// the action leaves open is a failure, and is closed so that its answer
// comes instead of the test hanging.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include <optional>

#include "ui/modal_run.h"

namespace zimbral::testing {

using DialogAction = std::function<void(QDialog*)>;

inline constexpr int kCloseWaitMs = 1000;

// Queues `action` for the modal dialog about to open. Call it right before
// the call that opens the dialog.
inline void WhenModalOpens(DialogAction action) {
  QTimer::singleShot(0, [action = std::move(action)] {
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "no modal dialog opened";
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    action(dialog);
    // A button pressed through its shortcut clicks a moment later, once its
    // pressed look has shown.
    const bool closed =
        QTest::qWaitFor([&dialog] { return !dialog || !dialog->isVisible(); }, kCloseWaitMs);
    if (!closed) {
      ADD_FAILURE() << "the dialog stayed open";
      dialog->reject();
    }
  });
}

// A key typed as the player types it: to the widget that has the focus.
inline DialogAction TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [key, modifiers](QDialog* dialog) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : dialog, key, modifiers);
  };
}

// The dialog's button captioned `caption` ("&Venha"), or null.
inline QPushButton* ButtonCaptioned(QDialog* dialog, const QString& caption) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == caption) return button;
  }
  return nullptr;
}

inline DialogAction ClickButton(const QString& caption) {
  return [caption](QDialog* dialog) {
    QPushButton* button = ButtonCaptioned(dialog, caption);
    ASSERT_NE(button, nullptr) << caption.toStdString();
    ASSERT_TRUE(button->isVisible()) << caption.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  };
}

inline constexpr int kAnswerWaitMs = 5000;

// Opens a dialog through `open`, which hands it the callback it answers
// through; `action` acts on it once it is up. Returns the answer once the
// dialog has closed.
inline ActionKind AnswerOf(const std::function<void(Answered)>& open, DialogAction action) {
  std::optional<ActionKind> answer;
  WhenModalOpens(std::move(action));
  open([&answer](ActionKind given) { answer = given; });
  EXPECT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, kAnswerWaitMs))
      << "the dialog never answered";
  return answer.value_or(ActionKind::Pass);
}

// The same for a dialog that only closes.
inline void CloseOf(const std::function<void(std::function<void()>)>& open, DialogAction action) {
  bool closed = false;
  WhenModalOpens(std::move(action));
  open([&closed] { closed = true; });
  EXPECT_TRUE(QTest::qWaitFor([&closed] { return closed; }, kAnswerWaitMs))
      << "the dialog never closed";
}

}  // namespace zimbral::testing

namespace zimbral {

// The answers of the game's dialogs by name, for readable test failures
// (found beside the type, where the test framework looks).
inline void PrintTo(ActionKind answer, std::ostream* os) {
  switch (answer) {
    case ActionKind::Accept: *os << "Accept"; break;
    case ActionKind::Raise: *os << "Raise"; break;
    case ActionKind::Refuse: *os << "Refuse"; break;
    case ActionKind::Dismiss: *os << "Dismiss"; break;
    case ActionKind::Quit: *os << "Quit"; break;
    default: *os << "action " << static_cast<int>(answer); break;
  }
}

}  // namespace zimbral
