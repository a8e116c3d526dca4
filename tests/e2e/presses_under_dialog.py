#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Presses table controls over AT-SPI, as a screen reader does, while a
dialog waits, and checks that the table underneath stays as it was.

presses_under_dialog.py snapshot FILE: writes what the table shows (the name
and showing state of every control) to FILE.
presses_under_dialog.py press NAME...: performs the default action of each
table control of these names (e.g. "Correr"), over AT-SPI.
"""
import sys
import time

import pyatspi

APP = "zimbral"


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def table():
    """The table window, once the accessibility bus lists it."""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        for window in game() or []:
            if window is not None and window.name == "Zimbral" and window.getRoleName() != "dialog":
                return window
        time.sleep(0.2)
    apps = [(a.name, [(w.getRoleName(), w.name) for w in a]) for a in pyatspi.Registry.getDesktop(0) if a]
    sys.exit(f"no table window among {apps}")


def controls(node):
    for child in node:
        if child is not None:
            yield child
            yield from controls(child)


def snapshot(path):
    lines = []
    for node in controls(table()):
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
        lines.append(f"{node.getRoleName()}\t{node.name}\t{showing}")
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    return 0


def press(names):
    pressed = 0
    for node in controls(table()):
        if node.name in names or any(node.name.startswith(n + " (") for n in names):
            action = node.queryAction()
            for i in range(action.nActions):
                if action.getName(i) in ("Press", "press", "click"):
                    action.doAction(i)
                    pressed += 1
                    break
    time.sleep(1)  # what a press set off has had its time to happen
    if pressed < len(names):
        print(f"pressed {pressed} of {names}", file=sys.stderr)
        return 1
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "snapshot":
        return snapshot(argv[2])
    if len(argv) >= 3 and argv[1] == "press":
        return press(argv[2:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
