// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/activation_token.h"

#include <QGuiApplication>
#include <QWindow>

#include "ui/wayland_session.h"

namespace zimbral {
namespace {

constexpr char kWaylandToken[] = "XDG_ACTIVATION_TOKEN";
constexpr char kXToken[] = "DESKTOP_STARTUP_ID";

}  // namespace

QString LauncherActivationToken() {
  const QString wayland = qEnvironmentVariable(kWaylandToken);
  return wayland.isEmpty() ? qEnvironmentVariable(kXToken) : wayland;
}

void RequestActivation(QWindow* window, const QString& token) {
  if (!window) return;
  // The Wayland plugin presents the token it finds in the environment with
  // its next activation request, and takes it away again.
  if (OnWayland() && !token.isEmpty()) qputenv(kWaylandToken, token.toUtf8());
  window->requestActivate();
}

}  // namespace zimbral
