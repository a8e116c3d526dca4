// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/launch_feedback.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace zimbral {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      ::xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = ::xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
  std::free(reply);
  return atom;
}

// The launch's id as a quoted value of a startup message.
QByteArray Quoted(const QByteArray& value) {
  QByteArray quoted = "\"";
  for (const char c : value) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

// Sends `message` with its closing NUL to the root window, twenty bytes to a
// client message, as the startup-notification protocol has it.
void SendStartupMessage(xcb_connection_t* connection, const QByteArray& message) {
  const xcb_window_t root = ::xcb_setup_roots_iterator(::xcb_get_setup(connection)).data->root;
  // The messages name a window of the sender's: one that is never shown.
  const xcb_window_t sender = ::xcb_generate_id(connection);
  ::xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, root, -100, -100, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 8;
  event.window = sender;
  event.type = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
  constexpr qsizetype kPiece = sizeof event.data.data8;
  const qsizetype length = message.size() + 1;
  for (qsizetype sent = 0; sent < length; sent += kPiece) {
    std::memset(event.data.data8, 0, kPiece);
    std::memcpy(event.data.data8, message.constData() + sent, std::min(kPiece, length - sent));
    ::xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                     reinterpret_cast<const char*>(&event));
    event.type = more;
  }
  ::xcb_destroy_window(connection, sender);
  ::xcb_flush(connection);
}

}  // namespace

LaunchFeedback::LaunchFeedback() : id_(qgetenv("DESKTOP_STARTUP_ID")) {}

void LaunchFeedback::End() const {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (id_.isEmpty() || !x11) return;
  SendStartupMessage(x11->connection(), "remove: ID=" + Quoted(id_));
}

}  // namespace zimbral
