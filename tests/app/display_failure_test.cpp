// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A start without a display says which displays were tried and why each
// failed: the platform asked for, the X or the Wayland display by its name,
// with the toolkit's reason, and nothing from the environment raw.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QStringList>

#include "app/display_failure.h"

namespace zimbral {
namespace {

// The toolkit's last words when it found no platform it could start.
const QString kToolkitGivesUp = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
    "wayland-egl, minimal, linuxfb, offscreen, xcb, eglfs, vnc, vkkhrdisplay, minimalegl, "
    "wayland.");

// An empty `display` leaves the message ending in a space, and the expected lines keep that space
// inside the closing quote.
QString XcbCannotConnect(const QString& display) {
  return QStringLiteral("could not connect to display ") + display;
}
// Follows the reason for the failure in the X cases. The expected lines hold nothing of it, so it
// must be recognised and dropped, not quoted as a second reason.
const QString kXcbNotLoaded = QStringLiteral(
    "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.");
// The reason that the expected lines quote for a Wayland display.
const QString kWaylandFailed =
    QStringLiteral("Failed to create wl_display (No such file or directory)");
// Dropped from the expected lines like its X counterpart.
const QString kWaylandNotLoaded = QStringLiteral(
    "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.");

// Builds the environment from "NAME=value" settings. It starts empty and takes nothing from the
// process running the tests, so a `DISPLAY` set on the developer's machine can't change a result.
// The split is at the first "=": "DISPLAY=:4242" gives the name DISPLAY and the value ":4242", and
// a further "=" would stay in the value.
QProcessEnvironment Environment(const QStringList& settings) {
  QProcessEnvironment environment;
  for (const QString& setting : settings) {
    environment.insert(setting.section(QLatin1Char('='), 0, 0),
                       setting.section(QLatin1Char('='), 1));
  }
  return environment;
}

// The cases cover one display, two tried in order and joined by "then", a platform that doesn't
// exist, and a message that matches no known one. The ending "as QT_QPA_PLATFORM=... asks" is
// expected just where that variable is set. With no `WAYLAND_DISPLAY`, the line names "wayland-0"
// and says that the variable is not set. In the bogus platform's name the raw escape byte must
// come out as the four visible characters \x1b, both in the name and in the quoted variable, so
// that it can't act on a terminal.
TEST(NoDisplayLine, SaysWhichDisplayWasTriedAndWhyItFailed) {
  const struct {
    const char* what;
    // Settings for `Environment`; an empty list means that no variable is set.
    QStringList environment;
    // The toolkit's messages, oldest first; their order decides which display the line names
    // first.
    QStringList said;
    QString line;
  } cases[] = {
      {"no display at all",
       {},
       {XcbCannotConnect({}), kXcbNotLoaded, kToolkitGivesUp},
       QStringLiteral("no display to show the game on: tried the X display (DISPLAY is not set): "
                      "\"could not connect to display \"")},
      {"an X display that does not answer",
       {QStringLiteral("DISPLAY=:4242")},
       {XcbCannotConnect(QStringLiteral(":4242")), kXcbNotLoaded, kToolkitGivesUp},
       QStringLiteral("no display to show the game on: tried the X display \":4242\": "
                      "\"could not connect to display :4242\"")},
      {"a Wayland display that is not there, then no X display",
       {QStringLiteral("WAYLAND_DISPLAY=nowhere")},
       {kWaylandFailed, kWaylandNotLoaded, XcbCannotConnect({}), kXcbNotLoaded, kToolkitGivesUp},
       QStringLiteral("no display to show the game on: tried the Wayland display \"nowhere\": "
                      "\"Failed to create wl_display (No such file or directory)\", then the X "
                      "display (DISPLAY is not set): \"could not connect to display \"")},
      {"Wayland asked for without a display named",
       {QStringLiteral("QT_QPA_PLATFORM=wayland")},
       {kWaylandFailed, kWaylandNotLoaded, kToolkitGivesUp},
       QStringLiteral("no display to show the game on: tried the Wayland display \"wayland-0\" "
                      "(WAYLAND_DISPLAY is not set): \"Failed to create wl_display (No such file "
                      "or directory)\", as QT_QPA_PLATFORM=\"wayland\" asks")},
      {"a platform that does not exist",
       {QStringLiteral("QT_QPA_PLATFORM=bogus\x1b[2J")},
       {QStringLiteral("Could not find the Qt platform plugin \"bogus\x1b[2J\" in \"\""),
        kToolkitGivesUp},
       QStringLiteral("no display to show the game on: tried the platform \"bogus\\x1b[2J\", "
                      "which there is not, as QT_QPA_PLATFORM=\"bogus\\x1b[2J\" asks")},
      {"words of the toolkit it was not known to say",
       {},
       {QStringLiteral("something else")},
       QStringLiteral("no display to show the game on: \"something else\"")},
  };
  for (const auto& c : cases) {
    // Both sides become `std::string` so that a mismatch prints as readable text, and `what` tells
    // which case failed.
    EXPECT_EQ(NoDisplayLine(c.said, Environment(c.environment)).toStdString(), c.line.toStdString())
        << c.what;
  }
}

}  // namespace
}  // namespace zimbral
