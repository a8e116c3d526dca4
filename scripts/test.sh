#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is needed, then builds and runs every test: first the
# optimised build, then the one under AddressSanitizer and UBSan, then the
# fuzz targets (their regression inputs, then a minute of fuzzing each).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

for preset in default asan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$(nproc)"
  ctest --preset "$preset" -j "$(nproc)"
done

cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"
ctest --preset fuzz
scripts/fuzz.sh 60
