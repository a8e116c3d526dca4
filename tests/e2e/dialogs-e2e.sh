#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# dialogs-e2e.sh ZIMBRAL WM [RIGGED]: the table and its open dialogs on a
# private X display under the window manager WM (twm or openbox), with a
# notification area (trayer). RIGGED, the program with a rigged first deal in
# which the computer offers truco, adds the checks of a raise offer.
#
# A player who minimises the table while a message is open must get both
# back, by a double-click on the tray icon or by a later start, with the
# message above the table, active and focused: Enter closes it at once. A
# later start must also bring an open message or raise offer above a table
# that covers it.
# The dialogs belong to the table (transient for it), and every window sits
# on the screen by its frame: the table's frame in the middle of the screen.
# Everything it starts it stops. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

readonly zimbral=${1:?usage: dialogs-e2e.sh PATH-TO-ZIMBRAL twm|openbox}
readonly wm=${2:?usage: dialogs-e2e.sh PATH-TO-ZIMBRAL twm|openbox}
readonly rigged=${3:-}

source "$(dirname "$0")/desktop.sh"
require_tools Xvfb xdotool trayer "$wm" xwininfo xprop import
start_desktop "$wm"

# --- Stacking and focus ------------------------------------------------------

# The window manager's frame around WINDOW: its ancestor just below the root.
frame_of() {
  local w=$1 parent
  while parent=$(xwininfo -id "$w" -tree 2>/dev/null | awk '/Parent window id:/ {print $4}') &&
    [ -n "$parent" ] && ! xwininfo -id "$parent" 2>/dev/null | grep -q '(the root window)'; do
    w=$parent
  done
  printf '%d\n' "$w"
}
# The root's children from the top of the stack to the bottom.
stacking() { xwininfo -root -children | awk '/^ +0x/ {print $1}' | while read -r w; do printf '%d\n' "$w"; done; }
# above A B: A's frame is stacked above B's.
above() {
  local a b
  a=$(frame_of "$1") b=$(frame_of "$2")
  stacking | awk -v a="$a" -v b="$b" '$1 == b {exit 1} $1 == a {exit 0}'
}
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# The message MESSAGE is on screen above the table (with the keyboard focus).
on_top() { is_viewable "$table" && is_viewable "$1" && above "$1" "$table"; }
in_front() { on_top "$1" && focused "$1"; }
# How things stand, for failure messages.
describe() {
  echo "table $(window_state "$table"); message $(window_state "$1"); focus on $(xdotool getwindowfocus 2>/dev/null); stack (top to bottom): $(stacking | xargs); frames: table $(frame_of "$table"), message $(frame_of "$1")"
}

# The pointer rests on the bare screen, so that a window manager whose focus
# follows the pointer (twm) does not move the focus by itself once the game
# has put it on its message.
park_pointer() { xdotool mousemove 2 "$((screen_height - 3))"; }

# A click on the computer's first card: "Não seja curioso...".
open_message() {
  xdotool mousemove --window "$table" 50 70 click 1
  wait_until 5 has_dialog_named "Atenção" || fail "no message after a click on the computer's card"
  message=$(dialog_named "Atenção")
}
expect_transient() {
  xprop -id "$message" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$table")" ||
    fail "the dialog is not transient for the table: $(xprop -id "$message" WM_TRANSIENT_FOR)"
}
# Enter typed wherever the focus is closes the message; the table then takes keys again.
close_message_by_enter() {
  xdotool key Return
  wait_until 5 no_dialog || fail "Enter did not close the message ($(describe "$message"))"
  table_takes_keys
}
table_takes_keys() {
  press F6 "$table"
  wait_until 5 has_dialog || fail "the table takes no keys after the message"
  press Escape "$(dialogs | head -n1)"
  wait_until 5 no_dialog || fail "the about dialog stayed"
}
minimise_table() {
  xdotool windowminimize "$table"
  wait_until 10 is_withdrawn "$table" || fail "the table did not go to the tray ($(window_state "$table"))"
  wait_until 5 tray_has_icon || fail "no tray icon"
  wait_until 5 eval '! is_viewable "$message"' || fail "the message stayed on screen without its table"
}
later_start() {
  timeout 10 "${game_env[@]}" "$zimbral" >>"$work/game.log" 2>&1 || fail "the later start failed"
}
expect_message_in_front() {
  wait_until 5 in_front "$message" || fail "$1: the message is not in front ($(describe "$message"))"
}

# --- The checks --------------------------------------------------------------

eval "$(xdotool getdisplaygeometry --shell)"
screen_width=$WIDTH screen_height=$HEIGHT

step "the table comes up with its frame in the middle of the screen"
start_game
wait_until 15 has_table "$game" || fail "no \"Zimbral\" window"
table=$(table_of "$game")
# The frame's outer edge, its X border included.
frame_centred() {
  eval "$(xwininfo -id "$(frame_of "$table")" | awk '/Absolute upper-left X/ {print "fx=" $4} /Absolute upper-left Y/ {print "fy=" $4} /Width:/ {print "fw=" $2} /Height:/ {print "fh=" $2} /Border width:/ {print "bw=" $3}')"
  fw=$((fw + 2 * bw)) fh=$((fh + 2 * bw))
  local dx=$((2 * fx + fw - screen_width)) dy=$((2 * fy + fh - screen_height))
  ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2))
}
wait_until 5 frame_centred || fail "the table's frame is not centred: ${fw}x$fh at $fx,$fy on ${screen_width}x$screen_height"

step "a message belongs to the table"
open_message
expect_transient
press Return "$message"
wait_until 5 no_dialog || fail "Enter did not close the message"
table_takes_keys

step "a click on the table while a message is open leaves the keys with the message"
open_message
xdotool mousemove --window "$table" 250 470 click 1  # the bare table below the cards
wait_until 5 focused "$message" || fail "the table kept the keys ($(describe "$message"))"
close_message_by_enter

step "minimised with a message open, both come back by a double-click on the tray icon"
open_message
minimise_table
double_click_tray_icon
if [ "$wm" = twm ]; then
  # twm gives the focus to the window under the pointer: the notification area
  # shrinks away under it once the icon leaves, and the focus goes with it. A
  # player of twm points at the message.
  wait_until 5 on_top "$message" || fail "after the double-click: the message is not on top ($(describe "$message"))"
  xdotool mousemove --window "$message" 10 10
fi
expect_message_in_front "after the double-click"
wait_until 5 no_tray_icon || fail "the icon stayed after the table came back"
close_message_by_enter

step "minimised with a message open, a later start brings both back"
open_message
minimise_table
park_pointer
later_start
expect_message_in_front "after the later start"
wait_until 5 no_tray_icon || fail "the icon stayed after the table came back"
close_message_by_enter

step "a later start puts the open message above a table that covers it"
open_message
xdotool windowraise "$table"
park_pointer
sleep 0.5
later_start
expect_message_in_front "after the later start"
close_message_by_enter

step "Esc on the table ends the game"
press Escape "$table"
wait_until 10 ended "$game" || fail "the game is still running after Esc"

if [ -n "$rigged" ]; then
  step "a raise offer, minimised with the table, comes back in front by a later start"
  mkdir -p "$work/rigged"
  cp "$rigged" "$work/rigged/zimbral"  # the file name gives the title a later start looks for
  start_game "$work/rigged/zimbral"
  wait_until 15 has_table "$game" || fail "no \"Zimbral\" window from the rigged copy"
  table=$(table_of "$game")
  press F2 "$table"
  wait_until 10 has_dialog_named Truco || fail "no truco offer after the Ace"
  message=$(dialog_named Truco)
  expect_transient
  minimise_table
  park_pointer
  later_start
  expect_message_in_front "after the later start"

  step "a later start puts the raise offer above a table that covers it"
  xdotool windowraise "$table"
  park_pointer
  sleep 0.5
  later_start
  expect_message_in_front "after the later start"
  xdotool key v  # "&Venha", typed wherever the focus is
  wait_until 5 no_dialog || fail "V did not answer the offer ($(describe "$message"))"
  table_takes_keys
  press Escape "$table"
  wait_until 10 ended "$game" || fail "the rigged copy is still running after Esc"
fi

echo "PASS: the table and its dialogs stay together and in front"
