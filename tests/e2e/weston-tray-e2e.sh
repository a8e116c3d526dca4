#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# weston-tray-e2e.sh ZIMBRAL: the notification area of a Wayland desktop.
#
# With a status-notifier host on a private session bus (sni_host.py) and
# the game as a native Wayland client of weston on Xvfb: the table's own
# minimise button puts the table into the host, whose activation of the icon
# brings it back with the keys, the game where it was. A Wayland compositor
# never tells a window it is minimised, so the game must go by the minimise
# it was asked for.
# Everything it starts it stops. Exits 77 (skipped) when weston, Qt's
# Wayland plugin, dbus-daemon or Python's GObject bindings are missing.
set -euo pipefail

readonly zimbral=${1:?usage: weston-tray-e2e.sh PATH-TO-ZIMBRAL}
readonly host="$(dirname "$0")/sni_host.py"

source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/weston.sh"
require_tools dbus-daemon dbus-send
require_python 'from gi.repository import Gio' python3-gi

step "a status-notifier host on a private session bus"
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
  3>"$work/bus" 4>"$work/bus.pid"
pids+=("$(cat "$work/bus.pid")")
export DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
game_env=("${game_env[@]}" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS")
"$python" "$host" serve "$work/items" >"$work/host.log" 2>&1 &
pids+=($!)
host_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.kde.StatusNotifierWatcher 2>/dev/null | grep -q 'boolean true'
}
wait_until 10 host_up || fail "the status-notifier host did not start: $(cat "$work/host.log")"
has_item() { [ -s "$work/items" ]; }

step "weston on X: the table comes up with the keys and no icon"
start_x_server 1024x800x24 || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
start_weston x11-backend.so --width=1000 --height=760
start_game
wait_until 15 game_has_keys || fail "the table did not get the keys"
! has_item || fail "an icon while the table is on screen: $(cat "$work/items")"

step "the table's minimise button puts it into the host"
locate_surface "$(surface_of Zimbral)"
# The minimise button of the table's own caption, left of its close button.
xdotool mousemove $((left + 471)) $((top + 12)) click 1
wait_until 5 eval 'requests | grep -q "$(toplevel_of Zimbral).set_minimized"' ||
  fail "the click did not minimise the table"
wait_until 10 has_item || fail "no icon in the host after the minimise"

step "the host's activation of the icon brings the table back with the keys"
given=$(grep -cE "client $(game_client) ev wl_keyboard@[0-9]+\.enter" "$work/proto.log" || true)
"$python" "$host" activate "$(head -n1 "$work/items")"
wait_until 15 eval '[ "$(grep -cE "client $(game_client) ev wl_keyboard@[0-9]+\.enter" "$work/proto.log" || true)" -gt "$given" ]' ||
  fail "the activation did not bring the table back with the keys"
running "$game" || fail "the game ended"
[ ! -s "$work/game.log" ] || fail "the game complained under weston"

echo "PASS: the table sits in a Wayland desktop's notification area and comes back"
