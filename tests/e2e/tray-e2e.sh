#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# tray-e2e.sh ZIMBRAL: minimising the table on desktops with a notification
# area of either kind and with none, on a private X display under twm (which
# minimises windows by unmapping them).
#
# Without a notification area the table minimises like any window (iconic,
# never withdrawn) and a later start brings it back. With an embedding tray
# (trayer) or a status-notifier host on a private session bus, the table goes
# into it; the host's activation of the icon brings it back; and when the
# notification area goes away while the table sits in it, the table comes
# back on the screen.
# Everything it starts it stops. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

readonly zimbral=${1:?usage: tray-e2e.sh PATH-TO-ZIMBRAL}
readonly host="$(dirname "$0")/sni_host.py"

source "$(dirname "$0")/desktop.sh"
require_tools Xvfb xdotool trayer twm xwininfo xprop dbus-daemon dbus-send
require_python 'from gi.repository import Gio' python3-gi
no_tray=1 start_desktop twm

is_iconic() { ! is_viewable "$1" && xprop -id "$1" WM_STATE | grep -q Iconic; }
minimise_table() { xdotool windowminimize "$table"; }
later_start() {
  timeout 10 "${game_env[@]}" "$zimbral" >>"$work/game.log" 2>&1 || fail "the later start failed"
}
new_table() {
  start_game
  wait_until 15 has_table "$game" || fail "no \"Zimbral\" window"
  table=$(table_of "$game")
}
end_game() {
  press Escape "$table"
  wait_until 10 ended "$game" || fail "the game is still running after Esc"
}

step "no notification area: the table minimises like any window"
new_table
minimise_table
wait_until 10 is_iconic "$table" || fail "the table is not iconic ($(window_state "$table"))"
sleep 1.5  # longer than the game's watch on the notification area
is_iconic "$table" || fail "the minimised table left the taskbar ($(window_state "$table"))"
later_start
wait_until 5 is_viewable "$table" || fail "a later start did not bring the table back"

step "the embedding tray goes away while the table sits in it: the table comes back"
start_tray
minimise_table
wait_until 10 is_withdrawn "$table" || fail "the table did not go to the tray ($(window_state "$table"))"
wait_until 5 tray_has_icon || fail "no tray icon"
kill -9 "$tray_pid"
wait "$tray_pid" 2>/dev/null || true
wait_until 5 is_viewable "$table" || fail "the table stayed hidden once the tray had gone"
end_game

step "a status-notifier host on a private session bus shows the icon"
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
  3>"$work/bus" 4>"$work/bus.pid"
pids+=("$(cat "$work/bus.pid")")
export DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
game_env=("${game_env[@]}" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS")
"$python" "$host" serve "$work/items" >"$work/host.log" 2>&1 &
host_pid=$!
pids+=("$host_pid")
has_item() { [ -s "$work/items" ]; }
no_item() { ! has_item; }
host_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.kde.StatusNotifierWatcher 2>/dev/null | grep -q 'boolean true'
}
wait_until 10 host_up || fail "the status-notifier host did not start: $(cat "$work/host.log")"
new_table
wait_until 5 no_item || fail "an icon while the table is on screen: $(cat "$work/items")"
minimise_table
wait_until 10 is_withdrawn "$table" || fail "the table did not go to the host ($(window_state "$table"))"
wait_until 5 has_item || fail "no icon with the host"

step "the host's activation of the icon brings the table back"
"$python" "$host" activate "$(head -n1 "$work/items")"
wait_until 5 is_viewable "$table" || fail "the activation did not bring the table back"

step "the host goes away while the table sits in it: the table comes back"
minimise_table
wait_until 10 is_withdrawn "$table" || fail "the table did not go to the host ($(window_state "$table"))"
wait_until 5 has_item || fail "no icon with the host"
kill "$host_pid"
wait_until 5 is_viewable "$table" || fail "the table stayed hidden once the host had gone"
end_game

echo "PASS: the table minimises where the desktop lets the player find it again"
