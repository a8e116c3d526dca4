#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# motion-e2e.sh ZIMBRAL RIGGED WM: the cards in motion on a private X display
# under the window manager WM (twm or openbox). RIGGED is the program with a
# rigged first deal, in which the player leads the Ace.
#
# With the cards crawling (RIGGED --slow-motion), a screenshot catches the
# Ace played with F2 on its way: between the player's hand and the table its
# picture crosses the green, and its place on the table is still partly
# green; later it lies in that place. With "Sem animação" in the settings
# file, every screenshot of the game shows the first card played either in
# the hand or on the table, never on its way.
# Everything it starts it stops. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

readonly usage="usage: motion-e2e.sh PATH-TO-ZIMBRAL PATH-TO-RIGGED-ZIMBRAL twm|openbox"
readonly zimbral=${1:?$usage}
readonly rigged=${2:?$usage}
readonly wm=${3:?$usage}

source "$(dirname "$0")/desktop.sh"
require_tools Xvfb xdotool trayer "$wm" xwininfo xprop import convert
start_desktop "$wm"

# Places on the table (client coordinates): the player's table card of
# round 1, and the band of cloth between the hands and the table, which
# a card played from the hand crosses on its way.
readonly table_place=71x96+377+156
readonly band=184x33+264+122

shot() { import -window "$table" "$work/shot.png" 2>/dev/null; }
# The share of REGION of the last shot that shows the table's green, in %.
green() {
  convert "$work/shot.png" -crop "$1" +repage -fill black +opaque 'rgb(0,128,0)' \
    -fill white -opaque 'rgb(0,128,0)' -format '%[fx:round(100*mean)]' info:
}
landed() { shot && (($(green "$table_place") < 5)); }
in_flight() { (($(green "$band") < 75)) && (($(green "$table_place") > 10)); }

# start_table PROGRAM [ARG...]: the game with its table up and the deal landed.
start_table() {
  start_game "$@"
  wait_until 15 has_table "$game" || fail "no \"Zimbral\" window"
  table=$(table_of "$game")
  hand_dealt() { shot && (($(green 71x96+419+24) < 5)); }
  wait_until 15 hand_dealt || fail "the deal never landed"
}
stop_game() {
  kill -9 "$game"
  wait "$game" 2>/dev/null || true
}

step "the Ace caught on its way, then on its place"
cp "$rigged" "$work/bin/zimbral"
start_table "$work/bin/zimbral" --slow-motion
press F2 "$table"
caught=0
for _ in $(seq 20); do
  shot
  if in_flight; then caught=1 && break; fi
done
((caught)) || fail "no screenshot showed the Ace on its way (band $(green "$band")% green)"
cp "$work/shot.png" "$work/in-flight.png"
wait_until 10 landed || fail "the Ace never reached its place on the table"
stop_game

step "Sem animação: the card is in the hand or on the table, never on its way"
mkdir -p "$work/home/.config/Zimbral"
printf '[General]\nMotionSpeed=sem-animacao\n' >"$work/home/.config/Zimbral/Zimbral.conf"
start_table "$zimbral"
press F2 "$table"
for _ in $(seq 10); do
  shot
  ! in_flight || fail "a card moved with \"Sem animação\""
done
landed || fail "the card is not on the table"
stop_game

echo "PASS: the cards move, and stand still without motion"
