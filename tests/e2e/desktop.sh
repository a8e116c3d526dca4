# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# desktop.sh: a private desktop for end-to-end checks of the real program.
# Sourced by the e2e scripts:
#
#   source desktop.sh
#   require_tools Xvfb xdotool ...   # exits 77 (skipped) when one is missing
#   require_accessibility            # likewise the accessibility bus and its bindings
#   start_desktop twm                # or openbox: Xvfb, the window manager, trayer
#                                    # (no_tray=1: without a notification area)
#   start_game                       # a copy of $zimbral in the background, pid in $game
#
# It gives the game a home, settings and runtime directory of its own under
# $work, and offers ways to look at the screen (tables, dialogs, the tray
# icon) and to act on it as a player would (keys, clicks, answering dialogs).
# Everything it starts it stops when the script exits.

readonly kSkip=77

# on_private_bus ARGS...: runs the calling script again, with ARGS, on a
# session bus of its own and with a runtime directory of its own, where the
# accessibility bus keeps its socket (else it shares ~/.cache/at-spi with
# every other session of the user), and exits with its status. Does nothing
# once on the private bus.
on_private_bus() {
  [ -z "${ZIMBRAL_PRIVATE_BUS:-}" ] || return 0
  rm -rf "$work"
  trap - EXIT
  local runtime status=0
  runtime=$(mktemp -d)
  env ZIMBRAL_PRIVATE_BUS=1 XDG_RUNTIME_DIR="$runtime" dbus-run-session -- bash "$0" "$@" ||
    status=$?
  rm -rf "$runtime"
  exit "$status"
}

# require_tools TOOL...: skips the whole check when a tool is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed"
      exit "$kSkip"
    fi
  done
}

# Debian's own Python, which has the AT-SPI and GObject bindings.
readonly python=/usr/bin/python3

# require_python STATEMENT PACKAGE: skips the whole check unless Debian's
# Python runs the import STATEMENT (PACKAGE brings it).
require_python() {
  "$python" -c "$1" 2>/dev/null || { echo "SKIP: $2 is not installed"; exit "$kSkip"; }
}

# require_accessibility: skips the whole check unless the accessibility bus
# and its Python bindings are installed.
require_accessibility() {
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed"; exit "$kSkip"; }
  require_python 'import pyatspi' python3-pyatspi
}

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill -CONT "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/game.log" ]; then
    echo "-- what the game printed:" >&2
    tail -n 20 "$work/game.log" >&2
  fi
  exit 1
}
# Each step says when it began, so that a check cut off by its time limit
# shows where it stood.
step() { echo "-- ${SECONDS} s: $*"; }

# wait_until SECONDS COMMAND...: polls COMMAND until it succeeds.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# --- The private desktop -----------------------------------------------------

start_twm() {
  cat >"$work/twmrc" <<'EOF'
TitleFont "fixed"
ResizeFont "fixed"
MenuFont "fixed"
IconFont "fixed"
IconManagerFont "fixed"
RandomPlacement
UsePPosition "on"
NoTitle
IconifyByUnmapping
EOF
  LC_ALL=C twm -f "$work/twmrc" >"$work/wm.log" 2>&1 &
  pids+=($!)
  # twm marks the root window once it manages the screen; a window mapped
  # before then may stay unmanaged, and a minimise request to it is lost.
  twm_running() { xprop -root _MIT_PRIORITY_COLORS 2>/dev/null | grep -q '='; }
  wait_until 10 twm_running
}

# Openbox follows the desktop standards for focus and stacking (EWMH).
start_openbox() {
  HOME="$work/wm-home" openbox --sm-disable >"$work/wm.log" 2>&1 &
  pids+=($!)
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_until 10 wm_running
}

tray_panel() { xdotool search --onlyvisible --class '^trayer$' 2>/dev/null | head -n1; }

# start_x_server SCREEN: Xvfb with the screen SCREEN on a free display;
# exports DISPLAY. Fails when it does not come up.
start_x_server() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" >>"$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_until 10 test -s "$work/display" || return 1
  export DISPLAY=":$(cat "$work/display")"
}

# start_screen MANAGER SCREEN: Xvfb on a free display and the window
# manager on it; exports DISPLAY. Fails when either does not come up.
start_screen() { start_x_server "$2" && "start_$1"; }

# start_desktop WM [SCREEN]: Xvfb on a free display, the window manager WM
# (twm or openbox) and, unless no_tray is set, a notification area; exports
# DISPLAY. An X server that starts while another stops can take a display
# that is not free after all, and its window manager cannot connect: the
# screen is then started again, up to three times.
start_desktop() {
  local manager=$1 screen=${2:-1024x768x24} attempt first
  case $manager in
    twm | openbox) ;;
    *) fail "unknown window manager: $manager" ;;
  esac
  for attempt in 1 2 3; do
    first=${#pids[@]}
    start_screen "$manager" "$screen" && break
    local pid
    for pid in "${pids[@]:first}"; do kill -9 "$pid" 2>/dev/null || true; done
    ((attempt < 3)) || fail "no screen with $manager: $(tail -n 3 "$work/wm.log" "$work/xvfb.log")"
  done
  [ -n "${no_tray:-}" ] || start_tray
}

# start_tray: an embedding notification area (trayer), its pid in $tray_pid.
# Now and then, on a busy machine, trayer never maps its panel when it starts
# beside a window manager that has just started; another one does.
start_tray() {
  local attempt
  for attempt in 1 2 3; do
    trayer --edge top --align right --widthtype request --transparent false >>"$work/trayer.log" 2>&1 &
    pids+=($!)
    wait_until 10 tray_panel >/dev/null && { tray_pid=${pids[-1]}; return 0; }
    kill -9 "${pids[-1]}" 2>/dev/null || true
  done
  fail "the notification area did not start"
}

# The game runs with a home, settings and runtime directory of its own.
mkdir -p "$work/home" "$work/run" "$work/bin" "$work/wm-home"
chmod 700 "$work/run"
game_env=(env -u DBUS_SESSION_BUS_ADDRESS -u XDG_CONFIG_HOME HOME="$work/home"
          XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb)

# start_game [PROGRAM [ARG...]]: starts a copy in the background; its pid in
# $game.
start_game() {
  "${game_env[@]}" "${1:-$zimbral}" "${@:2}" >>"$work/game.log" 2>&1 &
  game=$!
  pids+=("$game")
}

# --- Looking at the screen ---------------------------------------------------

table_windows() { xdotool search --onlyvisible --name '^Zimbral$' 2>/dev/null || true; }
show_windows() { for w in $(xdotool search --onlyvisible --name .); do echo "$w $(xdotool getwindowname $w) $(xwininfo -id $w | grep -E "Map|geometry")"; done; }
# The table of the copy `pid`, and whether it has one on screen.
table_of() { xdotool search --all --onlyvisible --pid "$1" --name '^Zimbral$' 2>/dev/null | head -n1; }
has_table() { [ -n "$(table_of "$1")" ]; }
# How the window stands, for failure messages: its map state and WM_STATE.
window_state() {
  echo "$(xwininfo -id "$1" 2>/dev/null | grep -o 'Map State: .*'), $(xprop -id "$1" WM_STATE 2>/dev/null | tr '\n' ' ')"
}
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# Off screen and out of the taskbar: withdrawn, not merely iconified.
is_withdrawn() { ! is_viewable "$1" && ! xprop -id "$1" WM_STATE | grep -qE 'Iconic|Normal'; }
# The game's windows on screen other than the table: messages and dialogs.
dialogs() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
    if [ "$w" != "$table" ] && [ -n "$(xdotool getwindowname "$w" 2>/dev/null)" ]; then echo "$w"; fi
  done
}
dialog_named() {
  local w
  for w in $(dialogs); do
    if [ "$(xdotool getwindowname "$w")" = "$1" ]; then echo "$w"; fi
  done
}
has_dialog_named() { [ -n "$(dialog_named "$1")" ]; }
has_dialog() { [ -n "$(dialogs)" ]; }
no_dialog() { ! has_dialog; }
tray_has_icon() { xwininfo -id "$(tray_panel)" -tree | grep -q '"zimbral"'; }
no_tray_icon() { ! tray_has_icon; }
picture() { import -window "$table" png:- 2>/dev/null | md5sum; }
running() { kill -0 "$1" 2>/dev/null; }
ended() { ! running "$1"; }

# press KEY WINDOW: types KEY into WINDOW with the pointer resting on it.
press() {
  xdotool mousemove --window "$2" 4 4
  xdotool windowfocus --sync "$2"
  xdotool key "$1"
}

# Called with each dialog that answer_dialogs is about to answer; a script
# may redefine it to look the dialog over first.
before_answer() { :; }

# Answers every message and raise with Enter until none has come up for a
# moment: the points messages, "Truco"/"Seis"/"Nove" and the score dialog.
answer_dialogs() {
  local quiet=0 answered=0 d
  while ((quiet < 5)); do
    d=$(dialogs | head -n1)
    if [ -z "$d" ]; then
      quiet=$((quiet + 1))
      sleep 0.2
      continue
    fi
    quiet=0
    echo "   answering \"$(xdotool getwindowname "$d")\""
    before_answer "$d"
    press Return "$d"
    answered=$((answered + 1))
    ((answered < 40)) || fail "dialogs keep coming"
    sleep 0.2
  done
  running "$game" || fail "the game ended while playing"
}

# play ACTION...: runs ACTION on the table and checks that the table changed.
play() {
  local before
  before=$(picture)
  "$@"
  answer_dialogs
  [ "$(picture)" != "$before" ] || fail "'$*' changed nothing on the table"
}
click_card() { xdotool mousemove --window "$table" "$1" 72 click 1; }

# The centre of the notification area, where the game's icon sits alone.
tray_icon_centre() {
  eval "$(xdotool getwindowgeometry --shell "$(tray_panel)")"
  icon_x=$((X + WIDTH / 2)) icon_y=$((Y + HEIGHT / 2))
}
double_click_tray_icon() {
  tray_icon_centre
  xdotool mousemove "$icon_x" "$icon_y" click --repeat 2 --delay 80 1
}
