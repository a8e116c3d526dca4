#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# run-e2e.sh ZIMBRAL WM: plays the real program on a private X display.
#
# Starts Xvfb on a free display, the window manager WM (twm, which minimises
# windows by unmapping them, or openbox, which follows the desktop standards
# for focus and stacking) and a notification area (trayer), then drives the
# game with xdotool as a player would: plays a hand by keys and clicks,
# answering every message and raise on the way, opens and closes the manilhas
# and about dialogs, starts a second copy, minimises the table to the tray and
# brings it back, kills the game and starts it again, and ends it with Esc.
# Everything it starts it stops. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

readonly zimbral=${1:?usage: run-e2e.sh PATH-TO-ZIMBRAL twm|openbox}
readonly wm=${2:?usage: run-e2e.sh PATH-TO-ZIMBRAL twm|openbox}

source "$(dirname "$0")/desktop.sh"
require_tools Xvfb xdotool trayer "$wm" xwininfo xprop import
start_desktop "$wm"

# --- The checks --------------------------------------------------------------

step "the table comes up"
start_game
first=$game
wait_until 15 has_table "$game" || fail "no \"Zimbral\" window"
table=$(table_of "$game")
wait_until 5 no_tray_icon || fail "a tray icon while the table is on screen"

step "a hand by keys and clicks"
play press F2 "$table"
play click_card 376
play press F4 "$table"
play click_card 299

step "the manilhas dialog (F5, Enter)"
press F5 "$table"
wait_until 5 has_dialog_named Manilhas || fail "no \"Manilhas\" window"
press Return "$(dialog_named Manilhas)"
wait_until 5 no_dialog || fail "the manilhas dialog stayed"

step "the about dialog (F6, Esc)"
press F6 "$table"
wait_until 5 has_dialog || fail "no about dialog"
press Escape "$(dialogs | head -n1)"
wait_until 5 no_dialog || fail "the about dialog stayed"
running "$game" || fail "Esc in the about dialog ended the game"

step "a second start brings the running copy forward and ends"
start=$SECONDS
timeout 10 "${game_env[@]}" "$zimbral" >>"$work/game.log" 2>&1 || fail "the second start failed"
((SECONDS - start <= 5)) || fail "the second start took $((SECONDS - start)) s"
[ "$(table_windows)" = "$table" ] || fail "tables on screen: $(table_windows | wc -l)"

step "minimised into the notification area and back by double-click"
xdotool windowminimize "$table"
wait_until 10 is_withdrawn "$table" ||
  fail "the minimised table is still on the screen or taskbar ($(window_state "$table"))"
wait_until 5 tray_has_icon || fail "no tray icon"
tray_icon_centre
xdotool mousemove "$icon_x" "$icon_y" click 1
sleep 1
is_withdrawn "$table" || fail "a single click on the icon brought the table back"
double_click_tray_icon
wait_until 5 is_viewable "$table" || fail "a double-click on the icon did not bring the table back"
wait_until 5 no_tray_icon || fail "the icon stayed after the table came back"

step "a second start brings a minimised copy back from the tray"
xdotool windowminimize "$table"
wait_until 5 tray_has_icon || fail "no tray icon"
timeout 10 "${game_env[@]}" "$zimbral" >>"$work/game.log" 2>&1 || fail "the second start failed"
wait_until 5 is_viewable "$table" || fail "the second start did not bring the table back"
wait_until 5 no_tray_icon || fail "the icon stayed after the table came back"

step "a killed copy does not block the next start"
kill -9 "$first"
wait "$first" 2>/dev/null || true
start_game
wait_until 15 has_table "$game" || fail "no \"Zimbral\" window after the restart"
table=$(table_of "$game")

step "a copy under another file name runs beside it"
cp "$zimbral" "$work/bin/Outro"
main=$game
start_game "$work/bin/Outro"
wait_until 15 has_table "$game" || fail "the renamed copy shows no table"
two_tables() { [ "$(table_windows | wc -l)" -eq 2 ]; }
wait_until 5 two_tables || { show_windows; fail "expected two tables, found: $(table_windows | xargs)"; }
kill -9 "$game"
wait "$game" 2>/dev/null || true
game=$main

step "Esc on the table ends the game"
press Escape "$table"
wait_until 10 ended "$game" || fail "the game is still running after Esc"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"

echo "PASS: the program behaves end to end"
