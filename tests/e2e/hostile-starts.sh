#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# hostile-starts.sh ZIMBRAL: starts the real program where things around it
# go wrong, on a private X display under twm, and checks that the player
# always gets a table or one clear line, never a silent end or a hang:
#   - no display at all, one that does not answer, a Wayland display that is
#     not there or a platform that does not exist: one line that says what
#     was tried, status 1;
#   - a named pipe where the settings file belongs: the table comes up, and
#     a choice of the menu that cannot be stored there is told, in a
#     message over the table and in one line on the error output;
#   - a runtime directory whose path is too long for a local socket: the
#     first start shows its table, and a later one brings it forward;
#   - a running copy that is frozen: a later start shows its own table.
# Everything it starts it stops. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

readonly zimbral=${1:?usage: hostile-starts.sh PATH-TO-ZIMBRAL}

source "$(dirname "$0")/desktop.sh"
require_tools Xvfb xdotool trayer twm xwininfo xprop

# start_with NAME=VALUE...: a copy with these settings added to its
# environment, in the background; its pid in $game.
start_with() {
  "${game_env[@]}" "$@" "$zimbral" >>"$work/game.log" 2>&1 &
  game=$!
  pids+=("$game")
}

# stop COPY...: ends copies, stopped ones too.
stop() {
  local pid
  for pid in "$@"; do
    kill -CONT "$pid" 2>/dev/null || true
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}

# no_display_start TOLD [-u NAME] [NAME=VALUE]...: starts a copy with these
# changes to its environment, without a usable display, and checks that it
# ends at once with status 1 and one line saying so, which holds TOLD.
no_display_start() {
  local told=$1 status=0 said
  shift
  "${game_env[@]}" env "$@" timeout 30 "$zimbral" >"$work/said" 2>&1 || status=$?
  said=$(cat "$work/said")
  [ "$status" -eq 1 ] || fail "ended with status $status, saying: $said"
  [ "$(wc -l <"$work/said")" -eq 1 ] || fail "said more than one line: $said"
  grep -q display "$work/said" || fail "the line does not speak of the display: $said"
  grep -qF -- "$told" "$work/said" || fail "the line does not say $told: $said"
  echo "   it said: $said"
}

step "no display: one line that says what was tried, and status 1"
no_display_start "the X display (DISPLAY is not set)" -u DISPLAY
no_display_start 'the X display ":4242"' DISPLAY=:4242
no_display_start 'the Wayland display "nowhere"' QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere
no_display_start 'the platform "bogus", which there is not' QT_QPA_PLATFORM=bogus

start_desktop twm

step "a named pipe as the settings file does not hold up the start"
mkdir -p "$work/home/.config/Zimbral"
mkfifo "$work/home/.config/Zimbral/Zimbral.conf"
start_game
wait_until 15 has_table "$game" || fail "no table with a named pipe as the settings file"
timeout 10 "${game_env[@]}" "$zimbral" >>"$work/game.log" 2>&1 || fail "the second start failed"
[ "$(table_windows | wc -l)" -eq 1 ] || fail "the one-copy rule broke: $(table_windows | xargs)"
table=$(table_of "$game")
answer_dialogs
press Menu "$table"
xdotool key a d
wait_until 5 has_dialog_named "Atenção" || fail "a choice not stored is not told in the window"
[ "$(grep -c 'cannot store the choice' "$work/game.log")" -eq 1 ] ||
  fail "a choice not stored is not told once on the error output: $(cat "$work/game.log")"
stop "$game"
rm "$work/home/.config/Zimbral/Zimbral.conf"

step "a runtime directory too long for a local socket: one copy still"
deep="$work/run/$(printf 'd%.0s' {1..120})"
mkdir -m 700 "$deep"
start_with XDG_RUNTIME_DIR="$deep"
first=$game
wait_until 15 has_table "$first" || fail "no table from the first start"
timeout 10 "${game_env[@]}" XDG_RUNTIME_DIR="$deep" "$zimbral" >>"$work/game.log" 2>&1 ||
  fail "the later start failed"
[ "$(table_windows | wc -l)" -eq 1 ] || fail "the one-copy rule broke: $(table_windows | xargs)"
stop "$first"

step "a frozen running copy: a later start runs beside it"
start_game
frozen=$game
wait_until 15 has_table "$frozen" || fail "no table from the first start"
kill -STOP "$frozen"
start_game
wait_until 20 has_table "$game" || fail "the later start shows no table (running: $(running "$game" && echo yes || echo no))"
grep -q "does not answer" "$work/game.log" || fail "the later start did not say why it runs beside"
stop "$frozen" "$game"

echo "PASS: every hostile start gives a table or one clear line"
