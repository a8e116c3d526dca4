#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# try-package.sh [PACKAGE.deb]: installs the game's Debian package on a fresh
# Debian 12 system and starts it there, as a player would get it.
#
# Builds a minimal Debian 12 root with debootstrap from Debian's archive,
# installs the package into it with apt (which fetches every dependency the
# package names), then, inside that root, starts a virtual X display (Xvfb),
# runs the game the way its menu entry says and checks that the table window
# shows up and belongs to the menu entry. Leaves a picture of the screen in
# build/try-package/screen.png. Needs root and takes some minutes (a quarter
# of an hour on a busy machine); not part of the default test run. Downloads are kept in build/try-package/ for the next run.
# The package defaults to the one `cmake --build --preset default --target
# package` writes; MIRROR overrides the archive (default deb.debian.org).
set -euo pipefail
cd "$(dirname "$0")/.."

deb=${1:-$(ls build/default/zimbral_*.deb 2>/dev/null | tail -n 1)}
[ -f "$deb" ] || {
  echo "no package: build it with 'cmake --build --preset default --target package'" >&2
  exit 2
}
[ "$(id -u)" -eq 0 ] || { echo "try-package.sh must run as root (debootstrap, chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing: run scripts/install-deps.sh" >&2; exit 2; }

mirror=${MIRROR:-http://deb.debian.org/debian}
keep=$PWD/build/try-package
mkdir -p "$keep/debootstrap" "$keep/apt"
root=$(mktemp -d /var/tmp/zimbral-debian12.XXXXXX)

cleanup() {
  local mount
  for mount in var/cache/apt/archives dev proc; do
    if mountpoint -q "$root/$mount"; then umount -l "$root/$mount"; fi
  done
  # --one-file-system: never follow a mount that is somehow still there.
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "== Debian 12 root in $root"
debootstrap --variant=minbase --cache-dir="$keep/debootstrap" bookworm "$root" "$mirror" \
  >"$keep/debootstrap.log" 2>&1 || { tail -n 20 "$keep/debootstrap.log" >&2; exit 1; }
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind "$keep/apt" "$root/var/cache/apt/archives"
cp "$deb" "$root/tmp/"

echo "== apt-get install ./$(basename "$deb")"
chroot "$root" /bin/bash -euo pipefail -c "
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends /tmp/$(basename "$deb") xvfb xauth x11-utils
" >"$keep/apt.log" 2>&1 || { tail -n 30 "$keep/apt.log" >&2; exit 1; }

echo "== starting the installed game"
# The PATH of a Debian desktop session, which holds /usr/games.
chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games HOME=/root LANG=C.UTF-8 /bin/bash -euo pipefail <<'INSIDE'
fail() { echo "FAIL: $*" >&2; exit 1; }
app_id=$(basename /usr/share/applications/*.desktop .desktop)
missing=$(ldd /usr/games/zimbral | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries missing: $missing"
verifier=$(echo 'uma senha' | zimbral-password)
[[ $verifier == '$argon2id$'* ]] || fail "zimbral-password printed '$verifier'"

# Xvfb picks a display number free on the whole machine (X servers also
# listen on abstract sockets, which the root shares with the machine) and
# writes the virtual screen to /tmp/Xvfb_screen0, for the picture.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -fbdir /tmp 3>/tmp/display >/tmp/xvfb.log 2>&1 &
for _ in $(seq 50); do [ -s /tmp/display ] && break; sleep 0.2; done
[ -s /tmp/display ] || fail "Xvfb did not start: $(cat /tmp/xvfb.log)"
export DISPLAY=:$(cat /tmp/display)
# What the menu entry starts, started the way a launcher does.
command=$(sed -n 's/^Exec=//p' "/usr/share/applications/$app_id.desktop")
$command >/tmp/game.log 2>&1 &
game=$!
window=
for _ in $(seq 100); do
  window=$(xwininfo -root -tree | awk '/"Zimbral"/ { print $1; exit }')
  [ -n "$window" ] && xwininfo -id "$window" | grep -q IsViewable && break
  kill -0 "$game" 2>/dev/null || fail "the game ended: $(cat /tmp/game.log)"
  sleep 0.2
done
[ -n "$window" ] || fail "no window named Zimbral; the game printed: $(cat /tmp/game.log)"
xwininfo -id "$window" | grep -q IsViewable || fail "the Zimbral window is not shown"
sleep 2
kill -0 "$game" 2>/dev/null || fail "the game ended after showing its window"
echo "window $window: $(xwininfo -id "$window" | awk '/Width|Height/ { printf "%s %s ", $1, $2 }')"
xprop -id "$window" _NET_WM_PID | grep -q "= $game\$" || fail "the Zimbral window is not the game's"
# X11 desktops tie the window to its menu entry through its class.
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "/usr/share/applications/$app_id.desktop")
echo "window class $wm_class, menu entry $app_id with StartupWMClass=$entry_class"
[ "$wm_class" = "$entry_class" ] || fail "the window's class is not the menu entry's"
cp /tmp/Xvfb_screen0 /tmp/screen.xwd || fail "no picture of the screen: $(cat /tmp/xvfb.log)"
kill "$game"
INSIDE

convert "xwd:$root/tmp/screen.xwd" "$keep/screen.png"
echo "== the installed game ran on Debian 12; the screen: $keep/screen.png"
