#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""speech_delays.py DIR...: the delays a blind player waits, from the keys
pressed (DIR/keys: "EPOCH KEY" a line) and speech-dispatcher's log
(DIR/speech-dispatcher.log) of games played by ear with a real voice
(bench/speech-delays.sh): Enter after a hand to the start of the computer's
lead; a card key to the start of the computer's card; any key pressed while
the game speaks to the silence of that sentence. Prints each delay's count,
median and maximum, in seconds."""

import re
import statistics
import sys
import time
from pathlib import Path

STAMP = re.compile(r"^\[(\w+ \w+ +\d+ [\d:]+ \d+) : (\d+)\] ")
QUEUED = re.compile(r"Queueing message \|(.*)\| with priority")
HANDED = re.compile(r"Command sent to output module: \|<speak>(.*)</speak>\|")
EVENT = re.compile(r"Event from output module while speaking: \|(70[123]) ")
CARD_KEYS = {"F2", "F3", "F4", "space"}


def seconds(stamp, micros):
    return time.mktime(time.strptime(stamp, "%a %b %d %H:%M:%S %Y")) + int(micros) / 1e6


def spoken(log):
    """Each message the voice said: [text, begun, ended, by the game]. The
    game's sentences are queued as plain text; Orca's as SSML."""
    lines = log.read_text(errors="replace").splitlines()
    game_texts = {m.group(1) for line in lines if (m := QUEUED.search(line))
                  and not m.group(1).startswith("<speak>")}
    said, handed = [], None
    for line in lines:
        stamp = STAMP.match(line)
        if not stamp:
            continue
        at = seconds(*stamp.groups())
        if m := HANDED.search(line):
            handed = m.group(1)
        elif (m := EVENT.search(line)) and handed is not None:
            if m.group(1) == "701":
                # speech-dispatcher marks the sentences of a message.
                text = re.sub(r"<[^>]+>", "", handed)
                said.append([text, at, None, text in game_texts])
            elif said and said[-1][2] is None:
                said[-1][2] = at
    return said


def keys(path):
    pressed = []
    for line in path.read_text().splitlines():
        at, key = line.split(" ", 1)
        pressed.append((float(at), key))
    return pressed


def first_begun(said, start, end, prefix):
    for text, begun, _, _ in said:
        if start < begun < end and text.startswith(prefix):
            return begun
    return None


def delays(folder):
    said, pressed = spoken(folder / "speech-dispatcher.log"), keys(folder / "keys")
    lead, card, silence = [], [], []
    for i, (at, key) in enumerate(pressed):
        until = pressed[i + 1][0] if i + 1 < len(pressed) else float("inf")
        if key == "Return":
            dealt = first_begun(said, at, until, "Nova mão.")
            led = dealt and first_begun(said, dealt, until, "O computador jogou")
            if led:
                lead.append(led - at)
        if key in CARD_KEYS:
            answered = first_begun(said, at, until, "O computador jogou")
            if answered:
                card.append(answered - at)
        for text, begun, ended, game in said:
            if game and ended and begun < at < ended:
                silence.append(ended - at)
    return lead, card, silence


def main(folders):
    totals = {"Enter after a hand to the computer's lead": [],
              "card key to the computer's card": [],
              "key to silence of the game's sentence": []}
    for folder in folders:
        for name, found in zip(totals, delays(Path(folder))):
            totals[name].extend(found)
    for name, found in totals.items():
        if found:
            print(f"{name}: {len(found)} times, median {statistics.median(found):.2f} s, "
                  f"max {max(found):.2f} s")
        else:
            print(f"{name}: not seen")


if __name__ == "__main__":
    main(sys.argv[1:] or sys.exit(__doc__))
