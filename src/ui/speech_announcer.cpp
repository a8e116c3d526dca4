// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <libspeechd.h>

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <cstdlib>
#include <map>
#include <mutex>

#include "presentation/speech_queue.h"
#include "ui/announcer.h"

namespace zimbral {
namespace {

// A sentence longer than this has surely ended, whatever speech-dispatcher
// failed to report: the next one goes out then rather than never.
constexpr qint64 kLongestSentenceMs = 20000;

// Whether the desktop has assistive technology switched on: what a screen
// reader sets on the accessibility bus when it starts. Asked anew each time,
// as a screen reader may start or stop during a game; Qt's own flag for it is
// set only some time after the table is first shown.
bool AssistiveTechnologyOn() {
  QDBusInterface bus(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                     QStringLiteral("org.freedesktop.DBus.Properties"),
                     QDBusConnection::sessionBus());
  if (!bus.isValid()) return false;
  for (const char* property : {"ScreenReaderEnabled", "IsEnabled"}) {
    const QDBusReply<QDBusVariant> on = bus.call(
        QStringLiteral("Get"), QStringLiteral("org.a11y.Status"), QString::fromLatin1(property));
    if (on.isValid() && on.value().variant().toBool()) return true;
  }
  return false;
}

// speech-dispatcher reports the end of a message on a thread of its own,
// naming the connection by its client number: the report goes to the
// connection's owner on the game's thread.
class Ended {
 public:
  using Report = void (*)(QObject* owner, std::size_t message);

  static void Register(std::size_t client, QObject* owner, Report report) {
    const std::lock_guard lock(mutex_);
    owners_[client] = {owner, report};
  }
  static void Forget(std::size_t client) {
    const std::lock_guard lock(mutex_);
    owners_.erase(client);
  }
  static void Reported(std::size_t message, std::size_t client, SPDNotificationType) {
    const std::lock_guard lock(mutex_);
    const auto owner = owners_.find(client);
    if (owner == owners_.end()) return;
    const auto [object, report] = owner->second;
    QMetaObject::invokeMethod(
        object, [object, report, message] { report(object, message); }, Qt::QueuedConnection);
  }

 private:
  static inline std::mutex mutex_;
  static inline std::map<std::size_t, std::pair<QObject*, Report>> owners_;
};

// One connection to speech-dispatcher, opened when first needed. The game
// never starts the service itself: a screen reader that speaks has it
// running already. The game's sentences go out one at a time, the next when
// the last has ended, so that a newer one can replace a stale one still
// waiting; when a dialog opens, those waiting go out at once, ahead of the
// screen reader's reading of it. A key cuts the one being said and every one
// waiting, here and in the service (spd_cancel, the game's own only).
class SpeechAnnouncer final : public QObject, public Announcer {
 public:
  ~SpeechAnnouncer() override { Close(); }

  void Say(Sentence sentence) override {
    if (!AssistiveTechnologyOn() || !Connected()) return;
    waiting_.Add(std::move(sentence));
    if (speaking_ && since_.elapsed() > kLongestSentenceMs) speaking_ = 0;
    SayNext();
  }

  void Release() override {
    if (!connection_) return;
    while (std::optional<Sentence> next = waiting_.Take()) Send(*next);
  }

  void Stop() override {
    waiting_.Clear();
    if (connection_ && speaking_) spd_cancel(connection_);
  }

 private:
  void SayNext() {
    if (speaking_) return;
    if (const std::optional<Sentence> next = waiting_.Take()) Send(*next);
  }

  // The last sentence handed over is the one whose end lets the next go.
  void Send(const Sentence& sentence) {
    // A message is never dropped by the screen reader's own speech, and
    // waits for what the screen reader is saying.
    const int message = spd_say(connection_, SPD_MESSAGE, sentence.text.c_str());
    if (message < 0) return Close();
    speaking_ = static_cast<std::size_t>(message);
    since_.start();
  }

  static void OnEnded(QObject* owner, std::size_t message) {
    auto* self = static_cast<SpeechAnnouncer*>(owner);
    if (message != self->speaking_) return;
    self->speaking_ = 0;
    self->SayNext();
  }

  bool Connected() {
    if (connection_) return true;
    char* error = nullptr;
    connection_ = spd_open2("zimbral", "table", nullptr, SPD_MODE_THREADED, nullptr, 0, &error);
    free(error);
    if (!connection_) return false;
    spd_set_language(connection_, "pt-BR");
    client_ = static_cast<std::size_t>(spd_get_client_id(connection_));
    Ended::Register(client_, this, &SpeechAnnouncer::OnEnded);
    connection_->callback_end = connection_->callback_cancel = &Ended::Reported;
    spd_set_notification_on(connection_, SPD_END);
    spd_set_notification_on(connection_, SPD_CANCEL);
    return true;
  }

  void Close() {
    if (!connection_) return;
    Ended::Forget(client_);
    spd_close(connection_);
    connection_ = nullptr;
    speaking_ = 0;
    waiting_.Clear();
  }

  SPDConnection* connection_ = nullptr;
  std::size_t client_ = 0;
  std::size_t speaking_ = 0;  // the message being said; 0 while none is
  QElapsedTimer since_;
  SpeechQueue waiting_;
};

}  // namespace

std::unique_ptr<Announcer> MakeSpeechAnnouncer() { return std::make_unique<SpeechAnnouncer>(); }

}  // namespace zimbral
