// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher's busy feedback for this start. A launcher that starts the
// game from its menu entry (StartupNotify=true) shows a busy pointer until
// the program says its start is over. The first copy says so when its table
// shows; a later start shows no window of its own, so it ends the feedback
// itself before it stands down, instead of leaving the pointer busy until
// the launcher gives up.
#pragma once

#include <QByteArray>

namespace zimbral {

class LaunchFeedback {
 public:
  // Takes the launch's id from the environment (DESKTOP_STARTUP_ID); to be
  // made before the display is opened, which takes it away.
  LaunchFeedback();

  // Tells the desktop that this launch is over (on X11; a Wayland
  // compositor ends it when the running copy is activated).
  void End() const;

 private:
  QByteArray id_;
};

}  // namespace zimbral
