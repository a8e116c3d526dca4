// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_failure.h"

#include <QRegularExpression>

#include "app/shell_warning.h"

namespace zimbral {
namespace {

// How much of the toolkit's reason is shown.
constexpr qsizetype kReasonCharacters = 100;

// The toolkit ends each platform it tried with one of these lines.
const QRegularExpression& EndOfAttempt() {
  // Group 1 tells a plugin that failed to load from one that was not found; group 2 is the
  // platform's name, which may be empty.
  static const QRegularExpression end(
      QStringLiteral(R"re(^Could not (load|find) the Qt platform plugin "([^"]*)")re"));
  return end;
}

// The display a platform was to open, for the player.
QString DisplayOf(const QString& platform, const QProcessEnvironment& environment) {
  if (platform == QLatin1String("xcb")) {
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    return display.isEmpty() ? QStringLiteral("the X display (DISPLAY is not set)")
                             : QStringLiteral("the X display %1").arg(Shown(display));
  }
  // A prefix test, so that variants such as "wayland-egl" are described by the same display.
  if (platform.startsWith(QLatin1String("wayland"))) {
    const QString display = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    return display.isEmpty()
               ? QStringLiteral("the Wayland display \"wayland-0\" (WAYLAND_DISPLAY is not set)")
               : QStringLiteral("the Wayland display %1").arg(Shown(display));
  }
  return QStringLiteral("the platform %1").arg(Shown(platform));
}

}  // namespace

// Reads the messages as runs, each closed by an EndOfAttempt line, with the latest other line
// before it as the reason. For example, "cannot connect" and then a "Could not load" line for
// "xcb", with DISPLAY=:1, give one attempt: the X display :1, followed by that reason.
QString NoDisplayLine(const QStringList& said, const QProcessEnvironment& environment) {
  QStringList tried;
  QString reason;
  for (const QString& line : said) {
    const QRegularExpressionMatch end = EndOfAttempt().match(line);
    if (!end.hasMatch()) {
      // The toolkit's general failure text explains no single platform, so it must not replace a
      // reason already held.
      if (!line.startsWith(QLatin1String("This application failed to start"))) reason = line;
      continue;
    }
    const bool missing = end.captured(1) == QLatin1String("find");
    QString attempt = DisplayOf(end.captured(2), environment);
    if (missing) {
      attempt += QStringLiteral(", which there is not");
    } else if (!reason.isEmpty()) {
      attempt += QStringLiteral(": %1").arg(Shown(reason, kReasonCharacters));
    }
    tried += attempt;
    // Cleared even when unused, or the next platform would be blamed for this one's failure.
    reason.clear();
  }
  QString line = QStringLiteral("no display to show the game on");
  // With no attempt recognised, the last message stands in for the reasons; with no messages at
  // all, the bare sentence remains.
  if (tried.isEmpty()) {
    return said.isEmpty() ? line
                          : line + QStringLiteral(": ") + Shown(said.back(), kReasonCharacters);
  }
  line += QStringLiteral(": tried ") + tried.join(QStringLiteral(", then "));
  const QString asked = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
  if (!asked.isEmpty()) line += QStringLiteral(", as QT_QPA_PLATFORM=%1 asks").arg(Shown(asked));
  return line;
}

}  // namespace zimbral
