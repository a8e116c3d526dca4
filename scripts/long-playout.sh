#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The random playout, long: a million hands (or HANDS) of random play under
# AddressSanitizer and UBSan, every step checked. Five million hands take
# about two minutes here once the asan preset is built; run it at low
# priority: nice scripts/long-playout.sh [HANDS]
set -euo pipefail
cd "$(dirname "$0")/.."

hands=${1:-1000000}
cmake --preset asan >/dev/null
cmake --build --preset asan --target engine_tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
start=$(date +%s)
ZIMBRAL_PLAYOUT_HANDS=$hands build/asan/tests/engine_tests \
  --gtest_filter='RandomPlayout.*' --gtest_brief=1
echo "$hands hands or more in $(( $(date +%s) - start )) s under the asan preset"
