#!/usr/bin/env bash
# run-e2e.sh ZIMBRAL: plays the real program on a private X display.
#
# Starts Xvfb on a free display, a small window manager (twm, which minimises
# windows) and a notification area (trayer), then drives the game with
# xdotool as a player would: plays a hand by keys and clicks, answering every
# message and raise on the way, opens and closes the manilhas and about
# dialogs, starts a second copy, minimises the table to the tray and brings
# it back, kills the game and starts it again, and ends it with Esc.
# Everything it starts it stops. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

readonly kSkip=77
readonly zimbral=${1:?usage: run-e2e.sh PATH-TO-ZIMBRAL}

for tool in Xvfb xdotool trayer twm xwininfo xprop import; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit "$kSkip"
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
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
step() { echo "-- $*"; }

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

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_until 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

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
LC_ALL=C twm -f "$work/twmrc" >"$work/twm.log" 2>&1 &
pids+=($!)
trayer --edge top --align right --widthtype request --transparent false >"$work/trayer.log" 2>&1 &
pids+=($!)

tray_panel() { xdotool search --onlyvisible --class '^trayer$' 2>/dev/null | head -n1; }
wait_until 10 tray_panel >/dev/null || fail "the notification area did not start"

# The game runs with a home, settings and runtime directory of its own.
mkdir -p "$work/home" "$work/run" "$work/bin"
chmod 700 "$work/run"
game_env=(env -u DBUS_SESSION_BUS_ADDRESS -u XDG_CONFIG_HOME HOME="$work/home"
          XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb)

# start_game [PROGRAM]: starts a copy in the background; its pid in $game.
start_game() {
  "${game_env[@]}" "${1:-$zimbral}" >>"$work/game.log" 2>&1 &
  game=$!
  pids+=("$game")
}

# --- Looking at the screen ---------------------------------------------------

table_windows() { xdotool search --onlyvisible --name '^Zimbral$' 2>/dev/null || true; }
show_windows() { for w in $(xdotool search --onlyvisible --name .); do echo "$w $(xdotool getwindowname $w) $(xwininfo -id $w | grep -E "Map|geometry")"; done; }
# The table of the copy `pid`, and whether it has one on screen.
table_of() { xdotool search --onlyvisible --pid "$1" --name '^Zimbral$' 2>/dev/null | head -n1; }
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

# --- The checks --------------------------------------------------------------

step "the table comes up"
start_game
first=$game
wait_until 15 has_table "$game" || fail "no \"Zimbral\" window"
table=$(table_of "$game")
wait_until 5 no_tray_icon || fail "a tray icon while the table is on screen"

step "a hand by keys and clicks"
play press F2 "$table"
play click_card 376
play press F4 "$table"
play click_card 299

step "the manilhas dialog (F5, Enter)"
press F5 "$table"
wait_until 5 has_dialog_named Manilhas || fail "no \"Manilhas\" window"
press Return "$(dialog_named Manilhas)"
wait_until 5 no_dialog || fail "the manilhas dialog stayed"

step "the about dialog (F6, Esc)"
press F6 "$table"
wait_until 5 has_dialog || fail "no about dialog"
press Escape "$(dialogs | head -n1)"
wait_until 5 no_dialog || fail "the about dialog stayed"
running "$game" || fail "Esc in the about dialog ended the game"

step "a second start brings the running copy forward and ends"
start=$SECONDS
timeout 10 "${game_env[@]}" "$zimbral" >>"$work/game.log" 2>&1 || fail "the second start failed"
((SECONDS - start <= 5)) || fail "the second start took $((SECONDS - start)) s"
[ "$(table_windows)" = "$table" ] || fail "tables on screen: $(table_windows | wc -l)"

step "minimised into the notification area and back by double-click"
xdotool windowminimize "$table"
wait_until 10 is_withdrawn "$table" ||
  fail "the minimised table is still on the screen or taskbar ($(window_state "$table"))"
wait_until 5 tray_has_icon || fail "no tray icon"
eval "$(xdotool getwindowgeometry --shell "$(tray_panel)")"
icon_x=$((X + WIDTH / 2)) icon_y=$((Y + HEIGHT / 2))
xdotool mousemove "$icon_x" "$icon_y" click 1
sleep 1
is_withdrawn "$table" || fail "a single click on the icon brought the table back"
xdotool mousemove "$icon_x" "$icon_y" click --repeat 2 --delay 80 1
wait_until 5 is_viewable "$table" || fail "a double-click on the icon did not bring the table back"
wait_until 5 no_tray_icon || fail "the icon stayed after the table came back"

step "a second start brings a minimised copy back from the tray"
xdotool windowminimize "$table"
wait_until 5 tray_has_icon || fail "no tray icon"
timeout 10 "${game_env[@]}" "$zimbral" >>"$work/game.log" 2>&1 || fail "the second start failed"
wait_until 5 is_viewable "$table" || fail "the second start did not bring the table back"
wait_until 5 no_tray_icon || fail "the icon stayed after the table came back"

step "a killed copy does not block the next start"
kill -9 "$first"
wait "$first" 2>/dev/null || true
start_game
wait_until 15 has_table "$game" || fail "no \"Zimbral\" window after the restart"
table=$(table_of "$game")

step "a copy under another file name runs beside it"
cp "$zimbral" "$work/bin/Outro"
main=$game
start_game "$work/bin/Outro"
wait_until 15 has_table "$game" || fail "the renamed copy shows no table"
two_tables() { [ "$(table_windows | wc -l)" -eq 2 ]; }
wait_until 5 two_tables || { show_windows; fail "expected two tables, found: $(table_windows | xargs)"; }
kill -9 "$game"
wait "$game" 2>/dev/null || true
game=$main

step "Esc on the table ends the game"
press Escape "$table"
wait_until 10 ended "$game" || fail "the game is still running after Esc"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"

echo "PASS: the program behaves end to end"
