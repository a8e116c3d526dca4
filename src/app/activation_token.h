// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher's leave to bring a window forward. A desktop that starts the
// program hands it a token (XDG_ACTIVATION_TOKEN on Wayland,
// DESKTOP_STARTUP_ID on X); a later start passes it on to the running copy,
// which is the one that has a window to bring forward. Compositors that
// guard against windows pushing themselves forward bring one forward only
// with such a token.
#pragma once

#include <QString>

class QWindow;

namespace zimbral {

// The token the launcher gave this start, or an empty string. Read before
// the application opens the display, which takes the variables away.
QString LauncherActivationToken();

// Asks the desktop to make `window` active, with `token` when there is one.
void RequestActivation(QWindow* window, const QString& token);

}  // namespace zimbral
