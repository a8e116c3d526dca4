// Drives the modal dialogs under test: the action is queued before the code
// under test starts its modal run and acts on the dialog once it is up. A
// dialog the action leaves open is a failure, and is closed so that the run
// returns instead of hanging the test.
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

#include "game/table_view.h"

namespace zimbral::testing {

using DialogAction = std::function<void(QDialog*)>;

inline constexpr int kCloseWaitMs = 1000;

// Queues `action` for the modal dialog about to open. Call it right before
// the call that runs the dialog.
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

// A key typed as the user types it: to the widget that has the focus.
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

}  // namespace zimbral::testing

namespace zimbral {

// The answers of the game's dialogs by name, for readable test failures
// (found beside the type, where the test framework looks).
inline void PrintTo(Answer answer, std::ostream* os) {
  static constexpr const char* kNames[] = {"Accept", "Raise", "Run", "Closed", "Quit"};
  *os << kNames[static_cast<int>(answer)];
}

}  // namespace zimbral
