// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <libspeechd.h>

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <cstdlib>

#include "ui/announcer.h"

namespace zimbral {
namespace {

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
    const QDBusReply<QDBusVariant> on =
        bus.call(QStringLiteral("Get"), QStringLiteral("org.a11y.Status"),
                 QString::fromLatin1(property));
    if (on.isValid() && on.value().variant().toBool()) return true;
  }
  return false;
}

// One connection to speech-dispatcher, opened when first needed. The game
// never starts the service itself: a screen reader that speaks has it
// running already.
class SpeechAnnouncer final : public Announcer {
 public:
  ~SpeechAnnouncer() override { Close(); }

  void Announce(const QString& text) override {
    if (!AssistiveTechnologyOn() || !Connected()) return;
    // A message waits for what the screen reader is saying, and the screen
    // reader's own interruptions do not cut it short.
    if (spd_say(connection_, SPD_MESSAGE, text.toUtf8().constData()) < 0) Close();
  }

 private:
  bool Connected() {
    if (connection_) return true;
    char* error = nullptr;
    connection_ = spd_open2("zimbral", "table", nullptr, SPD_MODE_SINGLE, nullptr, 0, &error);
    free(error);
    if (connection_) spd_set_language(connection_, "pt-BR");
    return connection_ != nullptr;
  }

  void Close() {
    if (connection_) spd_close(connection_);
    connection_ = nullptr;
  }

  SPDConnection* connection_ = nullptr;
};

}  // namespace

std::unique_ptr<Announcer> MakeSpeechAnnouncer() { return std::make_unique<SpeechAnnouncer>(); }

}  // namespace zimbral
