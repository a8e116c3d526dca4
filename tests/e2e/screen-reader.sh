#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# screen-reader.sh ZIMBRAL: reads the real program as a screen reader does.
#
# On a private X display and a private session bus with the accessibility
# bus of at-spi2-core, starts the game with Qt's accessibility bridge on and
# reads it over AT-SPI (screen_reader.py): the table and each dialog it can
# open must name every control they show, the vira and the cards in hand must
# name their suit in Portuguese, and the computer's hand must read as face
# down; a card played with F2 must be announced as it lands on the table.
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

readonly zimbral=${1:?usage: screen-reader.sh PATH-TO-ZIMBRAL}
here=$(cd "$(dirname "$0")" && pwd)
readonly reader="$here/screen_reader.py"

source "$here/desktop.sh"
require_tools Xvfb xdotool trayer twm xwininfo xprop import dbus-run-session
require_accessibility

# Everything below runs on a session bus and runtime directory of its own.
on_private_bus "$@"

start_desktop twm
# The game keeps the session bus, on which it finds the accessibility bus.
game_env=(env -u XDG_CONFIG_HOME HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
          QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)

read_out() { "$python" "$reader" "$@"; }

# listening: the listener has registered; the game, started after it, sends
# it every change from its first frame on.
events="$work/events.tsv"
"$python" "$reader" listen "$events" >"$work/listener.log" 2>&1 &
pids+=($!)
listening() { grep -qx listening "$events" 2>/dev/null; }
wait_until 30 listening || fail "the AT-SPI listener did not start: $(cat "$work/listener.log")"
# heard NAME DESCRIPTION: a change was announced on a control read so.
heard() { grep -qP "\t\Q$1\E\t\Q$2\E$" "$events"; }

# check_dialog TITLE ANSWER [NAME]: the dialog TITLE, just opened, is read
# out in full under NAME (its title unless given); the key ANSWER closes it.
check_dialog() {
  local title=$1 answer=$2 name=${3:-$1}
  read_out dialog "$name" || fail "the dialog \"$name\" as read over AT-SPI"
  wait_until 10 has_dialog_named "$title" || fail "no \"$title\" window"
  press "$answer" "$(dialog_named "$title")"
  wait_until 10 no_dialog || fail "the dialog \"$title\" stayed"
}

# The messages and raises that come up in play are read out before answering.
before_answer() {
  local title
  title=$(xdotool getwindowname "$1")
  read_out dialog "$title" || fail "the dialog \"$title\" as read over AT-SPI"
}

# --- The checks --------------------------------------------------------------

step "the table, read out"
start_game
wait_until 30 has_table "$game" || fail "no \"Zimbral\" window"
table=$(table_of "$game")
read_out table 3 || fail "the table as read over AT-SPI"

step "the dialogs, read out"
press F5 "$table"
check_dialog Manilhas Return
press F6 "$table"
check_dialog Zimbral Escape
xdotool mousemove --window "$table" 50 70 click 1
check_dialog "Atenção" Return
press F12 "$table"
check_dialog zimbral Return
press F12 "$table"
check_dialog zimbral Return
press F9 "$table"
read_out dialog Senha || fail "the password dialog as read over AT-SPI"
wait_until 10 has_dialog_named Senha || fail "no \"Senha\" window"
press Escape "$(dialog_named Senha)"
check_dialog zimbral Return
running "$game" || fail "the game ended"

step "a card played with F2 is announced on the table"
card=$(read_out card F2) || fail "the card of F2 cannot be read"
echo "   F2 holds \"$card\""
press F2 "$table"
wait_until 30 heard "$card" "Sua carta na primeira" ||
  fail "no announcement of \"$card\" on the table; heard:$(echo; cat "$events")"
answer_dialogs

step "the rest of the hand: markers and scores are announced as they show"
for key in F3 F4; do
  press "$key" "$table"
  answer_dialogs
done
tree=$(read_out table) || fail "the table after a hand was played"
echo "$tree"
# Every marker and score the table now shows was announced on its way.
announced() { grep -qP "^object:(state-changed:showing|property-change:accessible-name)\t[^\t]*\t\Q$1\E\t" "$events"; }
while IFS= read -r shown; do
  wait_until 10 announced "$shown" || fail "\"$shown\" shows but was never announced"
done < <(echo "$tree" | grep -oP "'\K(.* ganhou a \w+|Pontos do computador: [1-9]\d*|Seus pontos: [1-9]\d*)(?=')")

step "done"
