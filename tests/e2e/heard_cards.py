# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads everything said during a game, one sentence a line, in order, and
fails when a card is named before the table shows it face up.

A hand's cards in view are the player's and the vira, both read out with
"Nova mão."; a card of the computer's comes into view when it is played face
up ("O computador jogou ...") or turned up ("O computador desvirou ...").
The manilhas dialog and the sentence after each deal ("Manilhas: ...") name
the four manilhas, face up for everyone. Anything
else that names a card out of view names a face-down card."""

import re
import sys

CARD = re.compile(r"(?:Ás|Dois|Três|Quatro|Cinco|Seis|Sete|Valete|Dama|Rei) de "
                  r"(?:Espadas|Ouros|Paus|Copas)")
COMES_INTO_VIEW = re.compile(r"^(?:Nova mão\.|O computador (?:jogou|desvirou) )")
PUBLIC = re.compile(r"^Manilhas(?: diálogo |: )")


def names_out_of_view(sentences):
    """Yields (line number, card, sentence) for each card named out of view."""
    in_view = set()
    for number, sentence in enumerate(sentences, 1):
        if sentence.startswith("Nova mão."):
            in_view = set()
        if COMES_INTO_VIEW.match(sentence):
            in_view.update(CARD.findall(sentence))
        elif not PUBLIC.match(sentence):
            for card in CARD.findall(sentence):
                if card not in in_view:
                    yield number, card, sentence


def main():
    faults = list(names_out_of_view(line.rstrip("\n") for line in sys.stdin))
    for number, card, sentence in faults:
        print(f"line {number}: \"{card}\" is not in view: {sentence}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
