#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# weston-e2e.sh ZIMBRAL: the real program as a native Wayland client of
# weston (pixman renderer, no notification area, no activation tokens, title
# bars drawn by the clients), read through weston's protocol log.
#
# Headless: the table comes up on Wayland, not through an X fallback; a later
# start, given a launcher's activation token, hands it to the running copy
# and ends without a second table; the running copy says nothing on its error
# output.
# On weston's X11 output under Xvfb, with keys typed and the pointer moved
# into it: a message belongs to the table (its parent), goes without the
# frame Qt's Wayland plugin would draw (its surface is the message itself),
# has the keys, and a drag on its own caption strip has weston move it; a
# table that another window covers and holds the keys from comes back to the
# front with the keys after a later start; the table draws its own caption
# with no maximise button, and a click where Qt's frame had one leaves the
# game playing on. The computer's raises are
# switched off first, so that no truco offer of its own opens a dialog while
# the table is covered.
# Everything it starts it stops. Exits 77 (skipped) when weston or Qt's
# Wayland plugin is missing.
set -euo pipefail

readonly zimbral=${1:?usage: weston-e2e.sh PATH-TO-ZIMBRAL}

source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/weston.sh"

step "weston, headless: the table comes up natively"
start_weston headless-backend.so
start_game
wait_until 15 eval '[ "$(tables_mapped)" -ge 1 ]' || fail "no table under weston"
running "$game" || fail "the game ended under weston"

step "a later start hands its token on and ends"
start=$SECONDS
timeout 10 "${game_env[@]}" XDG_ACTIVATION_TOKEN=launcher-token-1 "$zimbral" >>"$work/game.log" 2>&1 ||
  fail "the later start failed"
((SECONDS - start <= 5)) || fail "the later start took $((SECONDS - start)) s"
sleep 1
running "$game" || fail "the running copy ended after the later start"
[ ! -s "$work/game.log" ] || fail "the game complained under weston"
kill -9 "$game"
wait "$game" 2>/dev/null || true
stop_weston

step "weston on X: a message belongs to the table and draws its own caption"
start_x_server 1024x800x24 || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
start_weston x11-backend.so --width=1000 --height=760
start_game
wait_until 15 game_has_keys || fail "the table did not get the keys"
# The computer's raises go off first (F12, and its message closed with
# Return): a truco it offered as the next hand opens would bring a dialog up,
# and take the keys, at any moment of the steps below.
keys_given() { grep -cE "client $(game_client) ev wl_keyboard@[0-9]+\.enter" "$work/proto.log" || true; }
dialogs_closed() { requests | grep -c 'xdg_toplevel@[0-9]*\.destroy()' || true; }
given=$(keys_given)
xdotool key F12
wait_until 15 eval '[ "$(keys_given)" -gt "$given" ]' || fail "no message with the keys after F12"
xdotool key Return
wait_until 15 eval '[ "$(dialogs_closed)" -ge 1 ]' || fail "the message after F12 did not close"
wait_until 15 game_has_keys || fail "the table did not get the keys back after F12"
xdotool key F8  # Correr: "1 Tento para Mim"
message_shown() { requests | grep -q 'set_title("Atenção")'; }
wait_until 15 message_shown || fail "no message after F8"
message=$(toplevel_of Atenção)
requests | grep -q "$message.set_parent($(toplevel_of Zimbral))" || fail "the message is not the table's"
xdg_surface=$(requests | grep "get_toplevel(new id $message)" | tail -n1 | grep -o 'xdg_surface@[0-9]*' | head -n1)
surface=$(requests | grep "get_xdg_surface(new id $xdg_surface," | tail -n1 | grep -o 'wl_surface@[0-9]*')
# The plugin's frame would make the surface larger than the message, whose
# size is fixed.
size=$(requests | grep "$xdg_surface.set_window_geometry" | tail -n1 | sed -E 's/.*, ([0-9]+), ([0-9]+)\)$/\1x\2/')
fixed=$(requests | grep "$message.set_max_size" | tail -n1 | sed -E 's/.*\(([0-9]+), ([0-9]+)\)$/\1x\2/')
[ "$size" = "$fixed" ] || fail "the message's surface is $size around its $fixed: a frame from the plugin"
game_has_keys || fail "the message did not get the keys"

# Where weston put the message (it places dialogs itself): the pointer is
# moved over the output until it enters the message, whose pointer events
# say where in it the pointer is.
pointer_over_message() {
  grep -E "client $(game_client) ev wl_pointer@[0-9]+\.(enter|leave)" "$work/proto.log" | tail -n1 |
    grep -q "enter([0-9]*, $surface,"
}
pointer_in_message() {
  grep -E "client $(game_client) ev wl_pointer@[0-9]+\.(enter|motion)" "$work/proto.log" | tail -n1 |
    sed -E 's/.* ([0-9]+)\.[0-9]+, ([0-9]+)\.[0-9]+\)$/\1 \2/'
}
point_at() { xdotool mousemove "$1" "$2"; wait_until 2 eval "pointer_in_message | grep -qx '$3 $4'"; }
found=""
for y in 60 160 260 360 460 560 660; do
  for x in 20 140 260 380 500 620 740 860 980; do
    xdotool mousemove "$x" "$y"
    sleep 0.1
    if pointer_over_message; then found="$x $y"; break 2; fi
  done
done
[ -n "$found" ] || fail "the pointer found the message nowhere on weston's output"
read -r x y <<<"$found"
read -r in_x in_y <<<"$(pointer_in_message)"
left=$((x - in_x)) top=$((y - in_y))
# A press on the caption strip, left of the caption, and a drag.
point_at $((left + 6)) $((top + 6)) 6 6 || fail "the message is not at $left, $top"
xdotool mousedown 1
wait_until 5 eval "requests | grep -q '$message.move('" || fail "a drag on the caption did not move the message"
xdotool mousemove $((left + 46)) $((top + 36))
sleep 0.5
xdotool mouseup 1
point_at $((left + 60)) $((top + 80)) 20 50 || fail "the message did not follow the drag"
xdotool key Return
wait_until 15 game_has_keys || fail "the table did not get the keys back"

step "a later start brings a covered table to the front with the keys"
WAYLAND_DISPLAY=wayland-zimbral weston-flower >/dev/null 2>&1 &
pids+=($!)
wait_until 15 eval '! game_has_keys' || fail "the other window did not take the keys"
timeout 10 "${game_env[@]}" "$zimbral" >>"$work/game.log" 2>&1 || fail "the later start failed"
wait_until 15 game_has_keys || fail "the table did not come to the front with the keys"
[ ! -s "$work/game.log" ] || fail "the game complained under weston"

step "the table draws its own caption: no maximise, and a click where Qt's frame had one plays on"
table_toplevel=$(toplevel_of Zimbral)
table_xdg=$(requests | grep "get_toplevel(new id $table_toplevel)" | tail -n1 | grep -o 'xdg_surface@[0-9]*' | head -n1)
size=$(requests | grep "$table_xdg.set_window_geometry" | tail -n1 | sed -E 's/.*, ([0-9]+), ([0-9]+)\)$/\1x\2/')
fixed=$(requests | grep "$table_toplevel.set_max_size" | tail -n1 | sed -E 's/.*\(([0-9]+), ([0-9]+)\)$/\1x\2/')
[ "$size" = "$fixed" ] || fail "the table's surface is $size around its $fixed: Qt's frame, with a maximise button"
locate_surface "$(surface_of Zimbral)"
# Qt's frame is 3 pixels wider than the table on either side, its maximise
# button 31 to 49 pixels from the frame's right edge, 6 to 24 from its top.
xdotool mousemove $((left + 3 + 507 + 3 - 40)) $((top + 15)) click 1
! requests | grep -q "$table_toplevel.set_maximized" || fail "the table asked to be maximised"
if requests | grep -q "$table_toplevel.set_minimized"; then
  # There the table's own minimise button sits: a later start brings it back.
  timeout 10 "${game_env[@]}" "$zimbral" >>"$work/game.log" 2>&1 || fail "the later start failed"
fi
wait_until 15 game_has_keys || fail "the table does not have the keys after the click"
given=$(keys_given)
xdotool key F2 F12
wait_until 15 eval '[ "$(keys_given)" -gt "$given" ]' || fail "no message after F2 and F12: the game stopped"
xdotool key Return
wait_until 15 game_has_keys || fail "the table did not get the keys back"
running "$game" || fail "the game ended"
[ ! -s "$work/game.log" ] || fail "the game complained under weston"

echo "PASS: the game runs natively under weston"
