#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# presses-under-dialog.sh RIGGED-ZIMBRAL: a screen reader's presses reach
# the table's controls even while a dialog waits over it; the table must take
# none of them. The rigged first hand: the player leads the Ace (F2), the
# computer takes the round with a manilha and offers truco; with the truco
# dialog open, "Correr" and a hand card are pressed over AT-SPI, and the
# table, read over AT-SPI before and after, must not have changed, with the
# one truco dialog still waiting. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

readonly zimbral=${1:?usage: presses-under-dialog.sh PATH-TO-RIGGED-ZIMBRAL}
here=$(cd "$(dirname "$0")" && pwd)
readonly presser="$here/presses_under_dialog.py"

source "$here/desktop.sh"
require_tools Xvfb xdotool trayer twm xwininfo xprop import dbus-run-session
require_accessibility

# Everything below runs on a session bus and runtime directory of its own.
on_private_bus "$@"

start_desktop twm
game_env=(env -u XDG_CONFIG_HOME HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
          QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)

step "the truco dialog opens over the table"
mkdir -p "$work/rigged"
cp "$zimbral" "$work/rigged/zimbral"  # the file name gives the game its name
start_game "$work/rigged/zimbral"
wait_until 30 has_table "$game" || fail "no \"Zimbral\" window"
table=$(table_of "$game")
press F2 "$table"
wait_until 10 has_dialog_named Truco || fail "no truco dialog"

step "Correr and a hand card pressed over AT-SPI change nothing underneath"
"$python" "$presser" snapshot "$work/before.tsv" || fail "the table cannot be read"
"$python" "$presser" press Correr "Quatro de Paus" || fail "the controls could not be pressed"
"$python" "$presser" snapshot "$work/after.tsv" || fail "the table cannot be read again"
diff "$work/before.tsv" "$work/after.tsv" || fail "the table changed under the dialog"
[ "$(dialogs | wc -l)" -eq 1 ] || fail "another dialog opened: $(show_windows)"
has_dialog_named Truco || fail "the truco dialog is gone"

step "the dialog still answers, and then the same press plays the card"
press Return "$(dialog_named Truco)"
wait_until 10 no_dialog || fail "the truco dialog stayed"
"$python" "$presser" snapshot "$work/before.tsv" || fail "the table cannot be read"
"$python" "$presser" press "Quatro de Paus" || fail "the card could not be pressed"
"$python" "$presser" snapshot "$work/after.tsv" || fail "the table cannot be read again"
! diff -q "$work/before.tsv" "$work/after.tsv" >/dev/null || fail "the press did not play the card"
running "$game" || fail "the game ended"

step "done"
