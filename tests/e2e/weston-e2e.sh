#!/usr/bin/env bash
# weston-e2e.sh ZIMBRAL: the real program as a native Wayland client of a
# headless weston (pixman renderer, no notification area, no activation
# tokens). The table comes up on Wayland, not through an X fallback; a later
# start, given a launcher's activation token, hands it to the running copy,
# which answers at once, and ends without a second table; the running copy
# keeps running and says nothing on its error output.
# Everything it starts it stops. Exits 77 (skipped) when weston or Qt's
# Wayland plugin is missing.
set -euo pipefail

readonly zimbral=${1:?usage: weston-e2e.sh PATH-TO-ZIMBRAL}

source "$(dirname "$0")/desktop.sh"
require_tools weston
compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
  { echo "SKIP: Qt's Wayland plugin is not installed"; exit "$kSkip"; }

step "weston, headless"
export XDG_RUNTIME_DIR="$work/run"
weston --backend=headless-backend.so --use-pixman --socket=wayland-zimbral --idle-time=0 \
  >"$work/weston.log" 2>&1 &
pids+=($!)
wait_until 10 test -S "$work/run/wayland-zimbral" || fail "weston did not start"
game_env=(env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u XDG_CONFIG_HOME HOME="$work/home"
          XDG_RUNTIME_DIR="$work/run" WAYLAND_DISPLAY=wayland-zimbral QT_QPA_PLATFORM=wayland)

step "the table comes up natively"
start_game
sleep 3
running "$game" || fail "the game ended under weston"
[ ! -s "$work/game.log" ] || fail "the game complained under weston"

step "a later start hands its token on and ends"
start=$SECONDS
timeout 10 "${game_env[@]}" XDG_ACTIVATION_TOKEN=launcher-token-1 "$zimbral" >>"$work/game.log" 2>&1 ||
  fail "the later start failed"
((SECONDS - start <= 5)) || fail "the later start took $((SECONDS - start)) s"
sleep 1
running "$game" || fail "the running copy ended after the later start"
[ ! -s "$work/game.log" ] || fail "the game complained after the later start"

echo "PASS: the game runs natively under weston"
