// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/password_check.h"

#include <QByteArray>
#include <QPromise>
#include <QThreadPool>
#include <memory>
#include <string_view>
#include <utility>

#include <string.h>

namespace zimbral {
namespace {

void Wipe(QByteArray& bytes) { ::explicit_bzero(bytes.data(), bytes.size()); }

// In place, whoever shares the text (the field it was typed in, which has
// closed); a text held in read-only memory was never typed.
void Wipe(QString& text) {
  if (!text.data_ptr().isMutable()) return;
  ::explicit_bzero(const_cast<QChar*>(text.constData()), text.size() * sizeof(QChar));
}

}  // namespace

bool AcceptsAndWipes(const PasswordChecker& checker, QString& typed) {
  QByteArray utf8 = typed.toUtf8();
  Wipe(typed);
  const bool accepted = checker.Accepts(std::string_view(utf8.constData(), utf8.size()));
  Wipe(utf8);
  return accepted;
}

PasswordCheck::PasswordCheck(const PasswordChecker& checker, QObject* parent)
    : QObject(parent), checker_(checker) {
  connect(&watcher_, &QFutureWatcher<bool>::finished, this, [this] {
    if (answered_) std::exchange(answered_, {})(watcher_.result());
  });
}

PasswordCheck::~PasswordCheck() { watcher_.waitForFinished(); }

void PasswordCheck::Check(QString typed, std::function<void(bool accepted)> answered) {
  answered_ = std::move(answered);
  auto promise = std::make_shared<QPromise<bool>>();
  watcher_.setFuture(promise->future());
  promise->start();
  QThreadPool::globalInstance()->start([this, promise, typed = std::move(typed)]() mutable {
    promise->addResult(AcceptsAndWipes(checker_, typed));
    promise->finish();
  });
}

}  // namespace zimbral
