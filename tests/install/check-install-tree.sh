#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# check-install-tree.sh BUILD_DIR SOURCE_DIR APP_ID ICON_SIZE...: installs the
# build into a fresh folder and checks what a desktop finds there: exactly the
# files the game ships, the PNG icons at their sizes, the menu entry clean
# under desktop-file-validate, the software-centre description and the tree
# around it clean under appstreamcli, its screenshots taken from docs/.
# Exits 77 (skipped) when a validator is missing.
set -euo pipefail

build=${1:?usage: check-install-tree.sh BUILD_DIR SOURCE_DIR APP_ID ICON_SIZE...}
source_dir=${2:?}
app_id=${3:?}
icon_sizes=("${@:4}")

source "$(dirname "$0")/skip-unless-installed.sh"
skip_unless_installed desktop-file-validate appstreamcli

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$tree" >/dev/null

expected=(
  games/zimbral
  games/zimbral-password
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  share/man/man6/zimbral.6.gz
  share/man/man6/zimbral-password.6.gz
  share/doc/zimbral/copyright
  share/doc/zimbral/changelog.gz
)
for side in "${icon_sizes[@]}"; do
  expected+=("share/icons/hicolor/${side}x$side/apps/$app_id.png")
done
if ! unexpected=$(diff <(printf '%s\n' "${expected[@]}" | sort) \
                       <(cd "$tree" && find . -type f -printf '%P\n' | sort)); then
  fail "the install tree differs from the files the game ships ('<' missing, '>' extra):"
  echo "$unexpected" >&2
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() {
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ printf "%dx%d", $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}
for side in "${icon_sizes[@]}"; do
  png="$tree/share/icons/hicolor/${side}x$side/apps/$app_id.png"
  if [ -f "$png" ] && [ "$(png_size "$png")" != "${side}x$side" ]; then
    fail "$png is $(png_size "$png"), not ${side}x$side"
  fi
done

# The menu entry as the target system's validator sees it: not a remark.
desktop="$tree/share/applications/$app_id.desktop"
remarks=$(desktop-file-validate "$desktop" 2>&1 || true)
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"

# The id names the game's own domain, whose top level (.example) is not on
# AppStream's list; that note is the only one allowed.
validate_tree() {
  appstreamcli validate-tree --no-net --pedantic --no-color "$tree" 2>&1 |
    grep -E '^[EWIP]:' | grep -v ': cid-maybe-not-rdns ' || true
}
remarks=$(validate_tree)
[ -z "$remarks" ] || fail "appstreamcli validate-tree: $remarks"

# Every screenshot is one of the pictures in docs/, published under the home page.
metainfo="$tree/share/metainfo/$app_id.metainfo.xml"
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
while read -r url; do
  picture=${url#"$homepage"}
  [ "$picture" != "$url" ] && [ -f "$source_dir/$picture" ] ||
    fail "screenshot $url is not a picture of docs/ under $homepage"
done < <(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$metainfo")

[ "$failures" -eq 0 ] || exit 1
echo "install tree: ${#expected[@]} files, validators clean"
