#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# stray-enter-e2e.sh ZIMBRAL WM: a click on a card leaves no key that plays.
#
# On a private X display under the window manager WM (twm or openbox), plays
# the first card of the hand with a click, answers what comes up, then types
# Enter twice on the table, as a player closing a message too eagerly does:
# the table has no Enter command, so nothing is played, no dialog opens and
# the table's picture stays as it was. Then F3 still plays.
# Everything it starts it stops. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

readonly zimbral=${1:?usage: stray-enter-e2e.sh PATH-TO-ZIMBRAL twm|openbox}
readonly wm=${2:?usage: stray-enter-e2e.sh PATH-TO-ZIMBRAL twm|openbox}

source "$(dirname "$0")/desktop.sh"
require_tools Xvfb xdotool "$wm" xwininfo xprop import
no_tray=1
start_desktop "$wm"

step "the table comes up"
start_game
wait_until 15 has_table "$game" || fail "no \"Zimbral\" window"
table=$(table_of "$game")

step "a click on the first card plays it"
play click_card 299

step "two Enters on the table play nothing and open nothing"
before=$(picture)
press Return "$table"
xdotool key Return
# The answer would be at once: a dialog, or a card on its way.
! wait_until 2 has_dialog || fail "Enter opened \"$(xdotool getwindowname "$(dialogs | head -n1)")\""
[ "$(picture)" = "$before" ] || fail "Enter changed the table"

step "F3 still plays"
play press F3 "$table"
running "$game" || fail "the game ended"

echo "PASS: a click leaves no key that plays ($wm)"
