#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running game as a screen reader does, over AT-SPI.

    screen_reader.py table [CARDS]
        Waits for the table with CARDS cards in the player's hand (any number
        when not given), prints its accessible tree and checks it: a frame
        named "Zimbral", every showing control named, the vira and the cards
        in hand named with their suit in Portuguese, the computer's cards in
        hand face down without giving their card away.
    screen_reader.py dialog TITLE
        Waits for the showing dialog TITLE, prints its tree and checks that
        every showing control in it is named; a raise dialog ("Truco",
        "Seis", "Nove") must read out its title and what it offers.
    screen_reader.py card KEY
        Prints the card shown by the hand card that KEY (F2, F3, F4) plays.
    screen_reader.py listen LOG
        Writes every change the game announces to LOG, one line each:
        event, role, name, description. Writes "listening" first, once the
        listeners are registered, and runs until it is stopped.

Exits 1 with the faults found, 2 when the game never shows what is waited for.
"""

import re
import sys
import time

import pyatspi

APP = "zimbral"
WAIT_SECONDS = 30
FACE_DOWN = "Carta virada para baixo"
VALUES = "Ás|Dois|Três|Quatro|Cinco|Seis|Sete|Valete|Dama|Rei"
SUITS = "Espadas|Ouros|Paus|Copas"
CARD = re.compile(rf"\b({VALUES}) de ({SUITS})\b")
# The changes a screen reader hears: names, descriptions, what shows.
EVENTS = [
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:state-changed:showing",
]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def tops(role, name):
    """The game's showing top-level windows of `role` named `name`."""
    app = game()
    if app is None:
        return []
    return [w for w in app if w is not None and w.getRoleName() == role
            and w.name == name and showing(w)]


def descendants(node):
    for child in node:
        if child is not None and showing(child):
            yield child
            yield from descendants(child)


def wait_for(what, find):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes under us while the game starts
            found = None
        if found:
            return found
        time.sleep(0.2)
    print(f"never came up: {what}", file=sys.stderr)
    sys.exit(2)


def describe(node):
    return f"{node.getRoleName()} {node.name!r} ({node.description!r})"


def print_tree(node, depth=0):
    print("  " * depth + describe(node))
    for child in node:
        if child is not None and showing(child):
            print_tree(child, depth + 1)


def groups_buttons(node):
    """A row that only holds buttons (a panel, or a framed panel as the
    raise dialogs' is): a screen reader skips it unnamed, and would read a
    name before every button it holds."""
    return (node.childCount > 0
            and all(child is not None and child.getRoleName() == "push button"
                    for child in node))


def unnamed(window):
    return [f"unnamed {node.getRoleName()} in {window.name!r}"
            for node in descendants(window)
            if not node.name.strip() and not groups_buttons(node)]


def has_value(node):
    try:
        node.queryValue()
        return True
    except NotImplementedError:
        return False


def face_down_faults(node):
    """A face-down card says so and gives nothing else away."""
    faults = []
    if node.name != FACE_DOWN:
        faults.append(f"the computer's card is read as {node.name!r}")
    if CARD.search(node.description):
        faults.append(f"the computer's card tells {node.description!r}")
    if has_value(node):
        faults.append("the computer's card has a value")
    return faults


KEYS = ("F2", "F3", "F4")
RAISES = ("Truco", "Seis", "Nove")


def hand_card(table, key):
    """The showing card in hand that `key` plays."""
    for node in descendants(table):
        if node.name.endswith(f"({key})") and node.getRoleName() == "push button":
            return node
    return None


def hand(table):
    return [card for card in (hand_card(table, key) for key in KEYS) if card]


def table_with(cards):
    """The table once it shows `cards` cards in hand (None: any number)."""
    def ready():
        for table in tops("frame", "Zimbral"):
            held = len(hand(table))
            if held and (cards is None or held == cards):
                return table
        return None
    return ready


def check_table(cards):
    table = wait_for(f"the table with {cards or 'some'} cards in hand", table_with(cards))
    print_tree(table)
    faults = unnamed(table)
    nodes = list(descendants(table))
    for card in hand(table):
        if not CARD.search(card.name):
            faults.append(f"a card in hand is read as {card.name!r}")
    viras = [n for n in nodes if n.name.startswith("Vira: ")]
    if len(viras) != 1 or not CARD.search(viras[0].name):
        faults.append(f"the vira is read as {[n.name for n in viras]}")
    computer = [n for n in nodes if n.description.startswith("Carta") and
                n.description.endswith("do computador")]
    if not computer or (cards == 3 and len(computer) != 3):
        faults.append(f"{len(computer)} cards of the computer in hand")
    for node in computer:
        faults += face_down_faults(node)
    for name in ("Pontos do computador: ", "Seus pontos: "):
        if not any(n.name.startswith(name) for n in nodes):
            faults.append(f"no score label read as {name!r}")
    return faults


def check_dialog(title):
    dialog = wait_for(f"the dialog {title!r}", lambda: next(iter(tops("dialog", title)), None))
    print_tree(dialog)
    faults = unnamed(dialog)
    if title in RAISES:
        if "pontos" not in dialog.description:
            faults.append(f"the raise dialog offers {dialog.description!r}")
        if not any(node.name == title for node in descendants(dialog)):
            faults.append(f"no title read as {title!r}")
    return faults


def print_card(key):
    card = hand_card(wait_for("the table", table_with(None)), key)
    print(CARD.search(card.name).group(0))
    return []


def listen(log_path):
    log = open(log_path, "w", encoding="utf-8", buffering=1)

    def heard(event):
        try:
            source = event.source
            fields = [event.type, source.getRoleName(), source.name, source.description]
        except Exception:  # the source went away before we asked
            return
        log.write("\t".join(fields) + "\n")

    pyatspi.Registry.registerEventListener(heard, *EVENTS)
    log.write("listening\n")
    pyatspi.Registry.start()


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "table" and len(argv) in (2, 3):
        faults = check_table(int(argv[2]) if len(argv) == 3 else None)
    elif command == "dialog" and len(argv) == 3:
        faults = check_dialog(argv[2])
    elif command == "card" and len(argv) == 3:
        faults = print_card(argv[2])
    elif command == "listen" and len(argv) == 3:
        listen(argv[2])
        return 0
    else:
        print(__doc__, file=sys.stderr)
        return 2
    for fault in faults:
        print(f"FAULT: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
