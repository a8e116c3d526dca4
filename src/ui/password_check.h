// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reveal password's check, away from the window's thread: a stored hash
// of the highest allowed cost takes half a second to check, during which
// the table goes on answering (it repaints, speaks, follows the tray); the
// answer is applied once it comes. What the check holds of the typed
// password is wiped once it is checked.
#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <functional>

#include "presentation/password_checker.h"

namespace zimbral {

// Whether `checker` accepts `typed`; `typed` and the copy made for the
// check are wiped (overwritten with zeros) once checked, also where the
// field it was typed in still shares them.
bool AcceptsAndWipes(const PasswordChecker& checker, QString& typed);

class PasswordCheck : public QObject {
  Q_OBJECT

 public:
  // Checks with `checker`, which outlives this object.
  explicit PasswordCheck(const PasswordChecker& checker, QObject* parent = nullptr);
  // Waits for a check still under way, which uses the checker.
  ~PasswordCheck() override;
  PasswordCheck(const PasswordCheck&) = delete;
  PasswordCheck& operator=(const PasswordCheck&) = delete;

  // Checks `typed` on a worker thread; `answered` hears whether it is the
  // password, on this object's thread, unless this object is gone first.
  void Check(QString typed, std::function<void(bool accepted)> answered);

 private:
  const PasswordChecker& checker_;
  QFutureWatcher<bool> watcher_;
  std::function<void(bool accepted)> answered_;
};

}  // namespace zimbral
