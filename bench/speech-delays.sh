#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# speech-delays.sh RIGGED-ZIMBRAL [RUNS]: how long a blind player waits for
# the game's speech. Plays the rigged game of tests/e2e/orca.sh RUNS times
# (1 unless given) with Orca and a real voice, espeak-ng through
# speech-dispatcher into a PulseAudio null sink, and prints the delays of
# bench/speech_delays.py with their medians and maxima. Not part of CI: a
# game lasts about five minutes, each sentence taking as long as it takes to
# say. Needs the packages of scripts/install-deps.sh and espeak-ng,
# speech-dispatcher-espeak-ng and pulseaudio.
set -euo pipefail

readonly rigged=${1:?usage: speech-delays.sh PATH-TO-RIGGED-ZIMBRAL [RUNS]}
readonly runs=${2:-1}
here=$(cd "$(dirname "$0")" && pwd)
for tool in espeak-ng pulseaudio; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
  { echo "speech-dispatcher-espeak-ng is not installed" >&2; exit 1; }

kept=$(mktemp -d)
trap 'rm -rf "$kept"' EXIT
for ((run = 1; run <= runs; run++)); do
  echo "-- game $run of $runs" >&2
  ZIMBRAL_VOICE=espeak-ng ZIMBRAL_DELAYS_TO="$kept/$run" \
    "$here/../tests/e2e/orca.sh" "$rigged" >"$kept/game-$run.out" 2>&1 ||
    { tail -n 20 "$kept/game-$run.out" >&2; exit 1; }
done
python3 "$here/speech_delays.py" "$kept"/[0-9]*
