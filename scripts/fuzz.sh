#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz preset and fuzzes each target for SECONDS (default 60),
# one after the other; the scenario target starts from the golden scenarios.
# (The regression inputs run under `ctest --preset fuzz`.) The corpus grows in
# build/fuzz/corpus/TARGET; a crash is saved in build/fuzz/crashes/ and
# fails the run. For a long run by hand: nice scripts/fuzz.sh 3600
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
targets=(scenario_fuzz game_fuzz)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build/fuzz/crashes
status=0
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target
  mkdir -p "$corpus"
  if [ "$target" = scenario_fuzz ]; then cp -n tests/scenarios/*.scn "$corpus"/; fi
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="build/fuzz/crashes/$target-")
  if [ -f "fuzz/$target.dict" ]; then options+=(-dict="fuzz/$target.dict"); fi
  echo "== $target for $seconds s"
  if ! "build/fuzz/fuzz/$target" "${options[@]}" "$corpus" 2>"build/fuzz/$target.log"; then
    tail -n 40 "build/fuzz/$target.log"
    echo "$target failed: the input is in build/fuzz/crashes/; once fixed, add it to fuzz/regressions/$target/"
    status=1
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "build/fuzz/$target.log" || true
done
exit $status
