#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs every Debian package that building, testing, packaging and the
# end-to-end checks need. Does nothing when all of them are present; refreshes
# the package lists only when something has to be installed.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  clang libclang-rt-14-dev
  qt6-base-dev qt6-svg-dev qt6-wayland libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev libsodium-dev
  xvfb xauth xdotool x11-utils imagemagick trayer twm openbox
  weston
  dbus-bin dbus-daemon at-spi2-core python3-pyatspi python3-gi
  libspeechd-dev speech-dispatcher orca locales procps
  desktop-file-utils appstream dpkg-dev lintian debootstrap reuse
  fonts-liberation2 fonts-roboto-unhinted fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi

# The screen-reader check speaks Portuguese, as the game's players do.
generate_portuguese_locale() {
  locale -a 2>/dev/null | grep -qix 'pt_BR.utf-\?8' && return 0
  "${sudo[@]}" sed -i 's/^# *\(pt_BR.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  "${sudo[@]}" locale-gen >/dev/null
}

if [ ${#missing[@]} -eq 0 ]; then
  generate_portuguese_locale
  exit 0
fi

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
generate_portuguese_locale
