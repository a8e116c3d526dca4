#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# opponent-e2e.sh ZIMBRAL WM: the player chooses Difícil on a private X
# display under the window manager WM (twm or openbox), by keys alone.
#
# The menu key opens the table's menu, "a" its opponent part and "d"
# Difícil; the title says Difícil sits down at the next hand. The hand under
# way is played out by F2 to F4 (every message and raise answered with
# Enter), then Difícil plays a whole hand the same way, its title on the
# table. The choice is in the settings file, and a later start plays
# Difícil from its first hand. Everything it starts it stops. Exits 77
# (skipped) when a tool is missing.
set -euo pipefail

readonly usage="usage: opponent-e2e.sh PATH-TO-ZIMBRAL twm|openbox"
readonly zimbral=${1:?$usage}
readonly wm=${2:?$usage}

source "$(dirname "$0")/desktop.sh"
require_tools Xvfb xdotool "$wm" xwininfo xprop import
no_tray=1 start_desktop "$wm"

readonly seated="Zimbral — Difícil"
readonly chosen="Zimbral (na próxima mão: Difícil)"

title() { xdotool getwindowname "$table" 2>/dev/null; }
title_is() { [ "$(title)" = "$1" ]; }
# The game's first window with any title starting "Zimbral".
any_table_of() { xdotool search --all --onlyvisible --pid "$1" --name '^Zimbral' 2>/dev/null | head -n1; }

# The game's windows on screen: the table and each menu open over it.
windows_shown_are() { [ "$(xdotool search --all --onlyvisible --pid "$game" 2>/dev/null | wc -l)" -eq "$1" ]; }

# Each points message answered counts as a hand's end.
hands_ended=0
before_answer() {
  if [ "$(xdotool getwindowname "$1")" = "Atenção" ]; then hands_ended=$((hands_ended + 1)); fi
}

# play_until CHECK: plays the cards in turn, answering every dialog, until
# CHECK holds.
play_until() {
  local turn
  for turn in $(seq 12); do
    "$@" && return 0
    press "F$((2 + turn % 3))" "$table"
    answer_dialogs
  done
  "$@" || fail "'$*' never held (title \"$(title)\")"
}
a_hand_ended() { ((hands_ended > 0)); }

step "the table comes up with Normal"
start_game
wait_until 15 has_table "$game" || fail "no \"Zimbral\" window"
table=$(table_of "$game")
answer_dialogs

step "Difícil chosen from the table's menu by keys"
press Menu "$table"
wait_until 5 windows_shown_are 2 || fail "the menu key opened no menu"
xdotool key a
wait_until 5 windows_shown_are 3 || fail "\"a\" opened no opponent menu"
xdotool key d
wait_until 5 title_is "$chosen" || fail "the title reads \"$(title)\" after choosing Difícil"

step "Difícil sits down at the next hand"
play_until title_is "$seated"

step "Difícil plays a whole hand"
hands_ended=0
play_until a_hand_ended
title_is "$seated" || fail "the title reads \"$(title)\" after Difícil's hand"
grep -qx 'Opponent=Dificil' "$work/home/.config/Zimbral/Zimbral.conf" ||
  fail "the choice is not in the settings file"

step "a later start plays Difícil from its first hand"
kill -9 "$game"
wait "$game" 2>/dev/null || true
start_game
has_seated_table() { table=$(any_table_of "$game") && [ -n "$table" ] && title_is "$seated"; }
wait_until 15 has_seated_table || fail "the later start shows no \"$seated\" table"

echo "PASS: Difícil is chosen by keys, plays, and is remembered"
