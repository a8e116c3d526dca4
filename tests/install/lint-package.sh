#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# lint-package.sh BUILD_DIR: makes the Debian package of the build in a fresh
# folder and checks it with lintian, which must report no error or warning.
# Exits 77 (skipped) when lintian or dpkg-shlibdeps is missing.
set -euo pipefail

build=${1:?usage: lint-package.sh BUILD_DIR}

source "$(dirname "$0")/skip-unless-installed.sh"
skip_unless_installed lintian dpkg-shlibdeps

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; exit 1; }
deb=$(ls "$out"/*.deb)
dpkg-deb --field "$deb" Depends
status=0
lintian --fail-on error,warning --display-info "$deb" >"$out/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$out/lintian.log" || true
exit "$status"
