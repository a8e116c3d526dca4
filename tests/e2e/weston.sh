# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# weston.sh: weston for the end-to-end checks of the game as a native
# Wayland client, sourced after desktop.sh. Skips the check (77) where
# weston or Qt's Wayland plugin is missing; gives the game a Wayland
# environment in game_env; reads weston's protocol log for what the game
# asked and was told.

require_tools weston weston-debug weston-flower Xvfb xdotool
compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
  { echo "SKIP: Qt's Wayland plugin is not installed"; exit "$kSkip"; }

export XDG_RUNTIME_DIR="$work/run"
game_env=(env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u XDG_CONFIG_HOME HOME="$work/home"
          XDG_RUNTIME_DIR="$work/run" WAYLAND_DISPLAY=wayland-zimbral QT_QPA_PLATFORM=wayland)

# start_weston BACKEND [OPTION...]: weston on the socket wayland-zimbral,
# its protocol log in $work/proto.log.
start_weston() {
  rm -f "$work/proto.log"
  weston --backend="$1" "${@:2}" --use-pixman --socket=wayland-zimbral --idle-time=0 --debug \
    >"$work/weston.log" 2>&1 &
  weston_pid=$!
  pids+=("$weston_pid")
  wait_until 10 test -S "$work/run/wayland-zimbral" || fail "weston did not start"
  WAYLAND_DISPLAY=wayland-zimbral weston-debug proto >"$work/proto.log" 2>&1 &
  pids+=($!)
  # The log keeps every client from the moment a passing client shows in it.
  proto_logged() { WAYLAND_DISPLAY=wayland-zimbral weston-debug -l >/dev/null 2>&1; [ -s "$work/proto.log" ]; }
  wait_until 10 proto_logged || fail "weston's protocol log did not start"
}
stop_weston() {
  kill "$weston_pid"
  wait "$weston_pid" 2>/dev/null || true
  rm -f "$work/run/wayland-zimbral"
}
# The game's connection in the protocol log: the client that names a window "Zimbral".
game_client() { grep -m1 'set_title("Zimbral")' "$work/proto.log" | awk '{print $4}'; }
requests() { grep " client $(game_client) rq " "$work/proto.log" || true; }
tables_mapped() { requests | grep -c 'set_title("Zimbral")' || true; }
# Whether the game's last keyboard event gave it the keys.
game_has_keys() {
  grep -E "keyboard@[0-9]+\.(enter|leave)" "$work/proto.log" | tail -n1 | grep -q "client $(game_client) ev .*enter"
}
toplevel_of() { requests | grep "set_title(\"$1\")" | tail -n1 | grep -o 'xdg_toplevel@[0-9]*'; }
# The surface of the window titled TITLE.
surface_of() {
  local xdg
  xdg=$(requests | grep "get_toplevel(new id $(toplevel_of "$1"))" | tail -n1 | grep -o 'xdg_surface@[0-9]*' | head -n1)
  requests | grep "get_xdg_surface(new id $xdg," | tail -n1 | grep -o 'wl_surface@[0-9]*'
}
# locate_surface SURFACE: moves the pointer over weston's output until it
# enters SURFACE, and sets left and top to where the surface sits on it.
locate_surface() {
  local x y in_x in_y found=""
  entered() {
    grep -E "client $(game_client) ev wl_pointer@[0-9]+\.(enter|leave)" "$work/proto.log" | tail -n1 |
      grep -q "enter([0-9]*, $1,"
  }
  for y in 60 160 260 360 460 560 660; do
    for x in 20 140 260 380 500 620 740 860 980; do
      xdotool mousemove "$x" "$y"
      sleep 0.1
      if entered "$1"; then found="$x $y"; break 2; fi
    done
  done
  [ -n "$found" ] || fail "the pointer found $1 nowhere on weston's output"
  read -r x y <<<"$found"
  read -r in_x in_y <<<"$(grep -E "client $(game_client) ev wl_pointer@[0-9]+\.(enter|motion)" "$work/proto.log" |
    tail -n1 | sed -E 's/.* ([0-9]+)\.[0-9]+, ([0-9]+)\.[0-9]+\)$/\1 \2/')"
  left=$((x - in_x)) top=$((y - in_y))
}
