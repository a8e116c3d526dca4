#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Generates Zimbral's own card art and small pictures as SVG files.

    python3 scripts/make-card-art.py            # writes assets/cards and assets/icons

Writes the 52 faces (S1..S13, D1..D13, C1..C13, H1..H13), the 12 backs (STD1,
STD2, FISHES1, FISHES2, BEACH, LEAVES1, LEAVES2, ROBOT, ROSES, SHELL, CASTLE,
HAND), each 71 by 96 (viewBox 0 0 71 96), to assets/cards/NAME.svg, and the
program icon and button pictures to assets/icons/. Python 3 standard library
only; the output is deterministic, and the generated files are committed (the
build does not run Python).

The SVG stays within what Qt's SVG renderer draws (SVG Tiny 1.2: paths, basic
shapes, gradients, transforms; no clip paths, masks, patterns or text), so
shapes that would cross the edge of a back's picture are clipped here, in
Python, before they are written.
"""

import math
import os
import re
import sys

W, H = 71, 96          # card size in logical pixels
CX, CY = W / 2, H / 2  # card centre (the 180-degree turn is about it)
RADIUS = 4             # corner radius of the card outline

RED = "#d0121b"
BLACK = "#141414"
SUITS = "SDCH"  # spades, diamonds, clubs, hearts
SUIT_COLOUR = {"S": BLACK, "D": RED, "C": BLACK, "H": RED}


# ---------------------------------------------------------------------------
# Numbers, paths and transforms

def f(x):
    """A coordinate as short text: at most 2 decimals, no trailing zeros."""
    s = "%.2f" % x
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def circle_d(cx, cy, r, ry=None):
    """A circle (or ellipse) as four cubic Béziers, clockwise on screen."""
    ry = r if ry is None else ry
    k = 0.5523
    return ("M{0},{1} C{2},{3} {4},{5} {6},{5} C{7},{5} {8},{3} {8},{1} "
            "C{8},{9} {7},{10} {6},{10} C{4},{10} {0},{9} {0},{1} Z").format(
                f(cx - r), f(cy), f(cx - r), f(cy - k * ry), f(cx - k * r), f(cy - ry),
                f(cx), f(cx + k * r), f(cx + r), f(cy + k * ry), f(cy + ry))


def rect_d(x, y, w, h):
    return "M{0},{1} H{2} V{3} H{0} Z".format(f(x), f(y), f(x + w), f(y + h))


def rrect_d(x, y, w, h, r):
    """A rounded rectangle as a path (arcs drawn as cubic Béziers)."""
    k = 0.4477 * r  # r * (1 - 0.5523)
    x2, y2 = x + w, y + h
    return ("M{0},{1} H{2} C{3},{1} {4},{5} {4},{6} V{7} C{4},{8} {3},{9} {2},{9} "
            "H{0} C{10},{9} {11},{8} {11},{7} V{6} C{11},{5} {10},{1} {0},{1} Z").format(
                f(x + r), f(y), f(x2 - r), f(x2 - k), f(x2), f(y + k), f(y + r), f(y2 - r),
                f(y2 - k), f(y2), f(x + k), f(x))


TOKEN = re.compile(r"[MLHVCQZmlhvcqz]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?")


def parse_path(d):
    """Absolute-command path text -> list of subpaths [(closed, [segments])].

    A segment is ("L", p) or ("C", c1, c2, p); the first point is the start.
    Only absolute M, L, H, V, C, Q and Z are read (all this script writes).
    """
    tokens = TOKEN.findall(d)
    subpaths, current, pos, i, cmd = [], None, (0.0, 0.0), 0, None

    def num():
        nonlocal i
        v = float(tokens[i])
        i += 1
        return v

    while i < len(tokens):
        t = tokens[i]
        if t.isalpha():
            cmd = t
            i += 1
            if cmd in "Zz":
                if current:
                    current[0] = True
                    pos = current[1]
                continue
        if cmd == "M":
            pos = (num(), num())
            current = [False, pos, []]
            subpaths.append(current)
            cmd = "L"
        elif cmd == "L":
            pos = (num(), num())
            current[2].append(("L", pos))
        elif cmd == "H":
            pos = (num(), pos[1])
            current[2].append(("L", pos))
        elif cmd == "V":
            pos = (pos[0], num())
            current[2].append(("L", pos))
        elif cmd == "C":
            c1 = (num(), num())
            c2 = (num(), num())
            pos2 = (num(), num())
            current[2].append(("C", c1, c2, pos2))
            pos = pos2
        elif cmd == "Q":
            q = (num(), num())
            pos2 = (num(), num())
            c1 = (pos[0] + 2 / 3 * (q[0] - pos[0]), pos[1] + 2 / 3 * (q[1] - pos[1]))
            c2 = (pos2[0] + 2 / 3 * (q[0] - pos2[0]), pos2[1] + 2 / 3 * (q[1] - pos2[1]))
            current[2].append(("C", c1, c2, pos2))
            pos = pos2
        else:
            raise ValueError("unsupported path command %r in %r" % (cmd, d))
    return [(closed, start, segs) for closed, start, segs in subpaths]


class Tf:
    """An affine transform (a, b, c, d, e, f) as in SVG's matrix()."""

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f_=0.0):
        self.m = (a, b, c, d, e, f_)

    def __matmul__(self, other):  # self after other
        a1, b1, c1, d1, e1, f1 = self.m
        a2, b2, c2, d2, e2, f2 = other.m
        return Tf(a1 * a2 + c1 * b2, b1 * a2 + d1 * b2, a1 * c2 + c1 * d2, b1 * c2 + d1 * d2,
                  a1 * e2 + c1 * f2 + e1, b1 * e2 + d1 * f2 + f1)

    def apply(self, p):
        a, b, c, d, e, f_ = self.m
        return (a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f_)

    def svg(self):
        a, b, c, d, e, f_ = self.m
        if abs(a - 1) < 1e-9 and abs(d - 1) < 1e-9 and abs(b) < 1e-9 and abs(c) < 1e-9:
            return "translate(%s %s)" % (f(e), f(f_))
        return "matrix(%s)" % " ".join("%.4f" % v if i < 4 else f(v) for i, v in enumerate(self.m))


def translate(x, y):
    return Tf(1, 0, 0, 1, x, y)


def scale(sx, sy=None):
    return Tf(sx, 0, 0, sx if sy is None else sy, 0, 0)


def rotate(deg, cx=0.0, cy=0.0):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return translate(cx, cy) @ Tf(c, s, -s, c, 0, 0) @ translate(-cx, -cy)


def place(cx, cy, size, angle=0.0, unit=100.0, mirror=False):
    """Maps a unit box (0..unit, centred at unit/2) onto a square of `size`
    centred at (cx, cy), turned by `angle` degrees."""
    s = size / unit
    t = translate(cx, cy) @ rotate(angle) @ scale(-s if mirror else s, s)
    return t @ translate(-unit / 2, -unit / 2)


def transform_path(d, tf):
    """The path text `d` with every point mapped by `tf` (curves stay curves)."""
    out = []
    for closed, start, segs in parse_path(d):
        p = tf.apply(start)
        out.append("M%s,%s" % (f(p[0]), f(p[1])))
        for seg in segs:
            if seg[0] == "L":
                p = tf.apply(seg[1])
                out.append("L%s,%s" % (f(p[0]), f(p[1])))
            else:
                pts = [tf.apply(q) for q in seg[1:]]
                out.append("C" + " ".join("%s,%s" % (f(q[0]), f(q[1])) for q in pts))
        if closed:
            out.append("Z")
    return " ".join(out)


def flatten(start, segs, steps=10):
    pts = [start]
    p0 = start
    for seg in segs:
        if seg[0] == "L":
            pts.append(seg[1])
            p0 = seg[1]
        else:
            c1, c2, p3 = seg[1], seg[2], seg[3]
            for k in range(1, steps + 1):
                t = k / steps
                u = 1 - t
                pts.append((u * u * u * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0]
                            + t * t * t * p3[0],
                            u * u * u * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1]
                            + t * t * t * p3[1]))
            p0 = p3
    return pts


def clip_polygon(pts, box):
    """Sutherland-Hodgman: the closed polygon `pts` cut to `box` (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = box
    edges = [(lambda p: p[0] >= x0, lambda a, b: _cut_x(a, b, x0)),
             (lambda p: p[0] <= x1, lambda a, b: _cut_x(a, b, x1)),
             (lambda p: p[1] >= y0, lambda a, b: _cut_y(a, b, y0)),
             (lambda p: p[1] <= y1, lambda a, b: _cut_y(a, b, y1))]
    for inside, cut in edges:
        if not pts:
            break
        out = []
        prev = pts[-1]
        for cur in pts:
            if inside(cur):
                if not inside(prev):
                    out.append(cut(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cut(prev, cur))
            prev = cur
        pts = out
    return pts


def _cut_x(a, b, x):
    t = (x - a[0]) / (b[0] - a[0])
    return (x, a[1] + t * (b[1] - a[1]))


def _cut_y(a, b, y):
    t = (y - a[1]) / (b[1] - a[1])
    return (a[0] + t * (b[0] - a[0]), y)


def clip_polyline(pts, box):
    """Open polyline cut to `box`: a list of polylines (Liang-Barsky per segment)."""
    x0, y0, x1, y1 = box
    lines, cur = [], []
    for a, b in zip(pts, pts[1:]):
        dx, dy = b[0] - a[0], b[1] - a[1]
        t0, t1, ok = 0.0, 1.0, True
        for p, q in ((-dx, a[0] - x0), (dx, x1 - a[0]), (-dy, a[1] - y0), (dy, y1 - a[1])):
            if p == 0:
                if q < 0:
                    ok = False
            else:
                r = q / p
                if p < 0:
                    t0 = max(t0, r)
                else:
                    t1 = min(t1, r)
        if not ok or t0 > t1:
            if cur:
                lines.append(cur)
                cur = []
            continue
        pa = (a[0] + t0 * dx, a[1] + t0 * dy)
        pb = (a[0] + t1 * dx, a[1] + t1 * dy)
        if not cur or abs(cur[-1][0] - pa[0]) > 1e-6 or abs(cur[-1][1] - pa[1]) > 1e-6:
            if cur:
                lines.append(cur)
            cur = [pa]
        cur.append(pb)
        if t1 < 1.0:
            lines.append(cur)
            cur = []
    if cur:
        lines.append(cur)
    return lines


def bbox(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def clipped(d, tf, box):
    """The path `d` mapped by `tf` and cut to `box`; '' when nothing is left.
    Paths wholly inside keep their curves."""
    subs = parse_path(d)
    allpts = []
    for closed, start, segs in subs:
        allpts += flatten(start, segs, 4)
    mapped = [tf.apply(p) for p in allpts]
    bx0, by0, bx1, by1 = bbox(mapped)
    x0, y0, x1, y1 = box
    if bx0 >= x0 and by0 >= y0 and bx1 <= x1 and by1 <= y1:
        return transform_path(d, tf)
    if bx1 < x0 or by1 < y0 or bx0 > x1 or by0 > y1:
        return ""
    out = []
    for closed, start, segs in subs:
        pts = [tf.apply(p) for p in flatten(start, segs, 12)]
        if closed:
            pts = clip_polygon(pts, box)
            if len(pts) >= 3:
                out.append("M" + " L".join("%s,%s" % (f(p[0]), f(p[1])) for p in pts) + " Z")
        else:
            for line in clip_polyline(pts, box):
                out.append("M" + " L".join("%s,%s" % (f(p[0]), f(p[1])) for p in line))
    return " ".join(out)


def path(d, fill="none", stroke=None, width=None, extra=""):
    attrs = ['d="%s"' % d, 'fill="%s"' % fill]
    if stroke:
        attrs.append('stroke="%s"' % stroke)
        if width is not None:
            attrs.append('stroke-width="%s"' % f(width))
        attrs.append('stroke-linejoin="round"')
    if extra:
        attrs.append(extra)
    return "<path %s/>" % " ".join(attrs)


def svg_document(body, w=W, h=H, defs=""):
    head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n').format(w=w, h=h)
    if defs:
        head += "<defs>\n%s\n</defs>\n" % defs
    return head + "\n".join(body) + "\n</svg>\n"


# ---------------------------------------------------------------------------
# Suit signs, each in a 0..100 box centred at (50, 50), as lists of paths.

SUIT_SHAPES = {
    "H": ["M50,90 C46,84 38,77 27,67 C15,56 6,47 6,32 C6,19 16,10 28,10 "
          "C38,10 46,16 50,25 C54,16 62,10 72,10 C84,10 94,19 94,32 "
          "C94,47 85,56 73,67 C62,77 54,84 50,90 Z"],
    "D": ["M50,5 Q63,29 84,50 Q63,71 50,95 Q37,71 16,50 Q37,29 50,5 Z"],
    "S": ["M50,5 C56,19 70,29 82,41 C90,49 94,56 94,64 C94,76 85,84 74,84 "
          "C65,84 58,80 54,73 C55,82 58,89 67,94 L33,94 C42,89 45,82 46,73 "
          "C42,80 35,84 26,84 C15,84 6,76 6,64 C6,56 10,49 18,41 C30,29 44,19 50,5 Z"],
    "C": [circle_d(50, 28, 20), circle_d(27, 58, 20), circle_d(73, 58, 20),
          circle_d(50, 53, 11),
          "M46.5,55 C46.5,75 42,87 32,94 L68,94 C58,87 53.5,75 53.5,55 Z"],
}


def suit_sign(suit, cx, cy, size, angle=0.0, colour=None):
    """A suit sign of height `size` centred at (cx, cy), as path elements."""
    tf = place(cx, cy, size, angle)
    colour = colour or SUIT_COLOUR[suit]
    return "".join(path(transform_path(d, tf), colour) for d in SUIT_SHAPES[suit])


# ---------------------------------------------------------------------------
# Index glyphs: stroked, in a box 10 units high; (width, [paths]).

GLYPHS = {
    "A": (6.4, ["M0.3,10 L3.2,0 L6.1,10", "M1.35,6.6 H5.05"]),
    "2": (6, ["M0.5,2.6 C0.7,0.9 1.8,0 3.1,0 C4.6,0 5.6,1 5.6,2.6 "
              "C5.6,4.7 3.6,6.2 0.4,10 H5.9"]),
    "3": (6, ["M0.5,1.1 C1.1,0.4 2,0 3,0 C4.5,0 5.4,1 5.4,2.5 C5.4,3.9 4.3,4.75 2.5,4.75 "
              "C4.6,4.75 5.8,5.8 5.8,7.3 C5.8,8.9 4.6,10 3,10 C1.8,10 0.8,9.5 0.2,8.6"]),
    "4": (6.2, ["M4.5,10 V0.2 L0.2,7 H6.2"]),
    "5": (6, ["M5.5,0 H1.3 L0.8,4.5 C1.4,4 2.2,3.7 3.1,3.7 C4.8,3.7 5.8,5 5.8,6.85 "
              "C5.8,8.8 4.6,10 2.9,10 C1.8,10 0.8,9.5 0.2,8.6"]),
    "6": (6, ["M5.3,1 C4.8,0.4 4,0 3.1,0 C1.2,0 0.3,2.1 0.3,5.3 C0.3,8.4 1.3,10 3.1,10 "
              "C4.8,10 5.8,8.8 5.8,7.05 C5.8,5.3 4.7,4.2 3.1,4.2 C1.7,4.2 0.7,5 0.3,6.2"]),
    "7": (6, ["M0.2,0 H5.8 C3.9,2.7 2.6,5.8 2.2,10"]),
    "8": (6, ["M3,4.6 C1.6,4.6 0.7,3.7 0.7,2.3 C0.7,0.9 1.7,0 3,0 C4.3,0 5.3,0.9 5.3,2.3 "
              "C5.3,3.7 4.4,4.6 3,4.6 C1.4,4.6 0.2,5.6 0.2,7.3 C0.2,9 1.4,10 3,10 "
              "C4.6,10 5.8,9 5.8,7.3 C5.8,5.6 4.6,4.6 3,4.6 Z"]),
    "9": (6, ["M0.7,9 C1.2,9.6 2,10 2.9,10 C4.8,10 5.7,7.9 5.7,4.7 C5.7,1.6 4.7,0 2.9,0 "
              "C1.2,0 0.2,1.2 0.2,2.95 C0.2,4.7 1.3,5.8 2.9,5.8 C4.3,5.8 5.3,5 5.7,3.8"]),
    "10": (8, ["M0.1,1.8 L1.3,0.4 V10",
               "M5.9,0 C4.5,0 3.9,2 3.9,5 C3.9,8 4.5,10 5.9,10 C7.3,10 7.9,8 7.9,5 "
               "C7.9,2 7.3,0 5.9,0 Z"]),
    "J": (5.4, ["M1.9,0 H5.3", "M4.3,0 V7 C4.3,9 3.4,10 2.2,10 C1,10 0.3,9.2 0.1,8"]),
    "Q": (6.6, ["M3.3,0 C1.3,0 0.3,2 0.3,5 C0.3,8 1.3,10 3.3,10 C5.3,10 6.3,8 6.3,5 "
                "C6.3,2 5.3,0 3.3,0 Z", "M3.9,7.3 L6.5,10.4"]),
    "K": (6.4, ["M0.7,0 V10", "M6.1,0 L0.7,6.2", "M2.6,4 L6.3,10"]),
}
RANK_TEXT = {1: "A", 11: "J", 12: "Q", 13: "K"}

INDEX_X = 6.6      # centre line of the corner index
INDEX_TOP = 4.5    # top of the rank glyph
INDEX_SCALE = 0.86  # glyph units to pixels: a rank 8.6 px high
INDEX_STROKE = 1.95  # in glyph units


def corner_index(value, suit):
    text = RANK_TEXT.get(value, str(value))
    gw, strokes = GLYPHS[text]
    sx = INDEX_SCALE * (0.84 if text == "10" else 1.0)
    tf = translate(INDEX_X - gw * sx / 2, INDEX_TOP) @ scale(sx, INDEX_SCALE)
    colour = SUIT_COLOUR[suit]
    parts = ['<g fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
             'stroke-linejoin="round" transform="%s">' % (colour, f(INDEX_STROKE), tf.svg())]
    parts += ['<path d="%s"/>' % d for d in strokes]
    parts.append("</g>")
    parts.append(suit_sign(suit, INDEX_X, INDEX_TOP + 10 * INDEX_SCALE + 5.2, 7.6))
    one = "".join(parts)
    return [one, '<g transform="rotate(180 %s %s)">%s</g>' % (f(CX), f(CY), one)]


def card_outline(fill="#ffffff"):
    return path(rrect_d(0.5, 0.5, W - 1, H - 1, RADIUS), fill, "#000000", 1)


# ---------------------------------------------------------------------------
# Faces

PIP = 13               # pip height in pixels
COLS = (CX - 15, CX, CX + 15)
TOP, BOTTOM = 17.5, H - 17.5
Q = (BOTTOM - TOP) / 3   # row step when a side column has four pips


def pip_positions(value):
    l, m, r = COLS
    mid = CY
    four = [TOP, TOP + Q, BOTTOM - Q, BOTTOM]
    sides = {
        2: [], 3: [], 4: [TOP, BOTTOM], 5: [TOP, BOTTOM], 6: [TOP, mid, BOTTOM],
        7: [TOP, mid, BOTTOM], 8: [TOP, mid, BOTTOM], 9: four, 10: four,
    }[value]
    centre = {
        2: [TOP, BOTTOM], 3: [TOP, mid, BOTTOM], 4: [], 5: [mid], 6: [],
        7: [(TOP + mid) / 2], 8: [(TOP + mid) / 2, (mid + BOTTOM) / 2], 9: [mid],
        10: [TOP + Q / 2, BOTTOM - Q / 2],
    }[value]
    return [(l, y) for y in sides] + [(r, y) for y in sides] + [(m, y) for y in centre]


def pip_card(value, suit):
    body = []
    for x, y in pip_positions(value):
        size = PIP * (1.1 if suit == "D" else 1.0)
        body.append(suit_sign(suit, x, y, size, 180 if y > CY + 0.1 else 0))
    return body


def ace_card(suit):
    size = {"S": 40, "D": 34, "C": 34, "H": 34}[suit]
    body = [suit_sign(suit, CX, CY, size)]
    if suit == "S":
        # The ace of spades' flourish: a white inner spade line and a ring.
        inner = place(CX, CY - 0.5, size * 0.62)
        body.append("".join(path(transform_path(d, inner), "none", "#ffffff", 0.8)
                            for d in SUIT_SHAPES["S"]))
    return body


# Court figures --------------------------------------------------------------

SKIN = "#f8d7b4"
GOLD = "#f2bf2c"
INK = "#1d1d1d"
BLUE = "#2350a8"
CRIMSON = "#cc2229"
GREEN = "#2f8a3c"
FRAME = (13.5, 8.5, W - 27, H - 17)  # x, y, w, h of the court picture


def court_colours(suit, value):
    """(robe, trim) colours: each suit has its own pair, and the queen wears
    them the other way round."""
    robe, trim = {"S": (BLUE, CRIMSON), "C": (BLUE, GREEN), "H": (CRIMSON, BLUE),
                  "D": (CRIMSON, GREEN)}[suit]
    return (trim, robe) if value == 12 else (robe, trim)


def court_half(value, suit):
    """The top half of a court picture: the figure down to the middle line,
    holding its sign (sword, rose, halberd) on the right; the suit sign sits
    in the picture's top-left corner."""
    robe, trim = court_colours(suit, value)
    ol = 'stroke="%s" stroke-width="0.55" stroke-linejoin="round"' % INK
    e = []

    def p(d, fill, extra=ol):
        e.append('<path d="%s" fill="%s" %s/>' % (d, fill, extra))

    def dot(x, y, r, fill, extra=""):
        e.append('<path d="%s" fill="%s" %s/>' % (circle_d(x, y, r), fill, extra))

    fx, fy, fw, fh = FRAME
    hx, hy = CX, 22.6  # head centre

    # Hair that falls behind the shoulders (the queen's).
    if value == 12:
        p("M29,18 C28,24 28.2,29 26.4,33.5 L44.6,33.5 C42.8,29 43,24 42,18 "
          "C40.6,12.6 30.4,12.6 29,18 Z", "#e0a338")
    # Body: shoulders running straight down to the middle line.
    p("M17.2,48 V38.5 C17.2,34.6 20,32.4 25,31.4 C28.6,30.7 32,30.4 35.5,30.4 "
      "C39,30.4 42.4,30.7 46,31.4 C51,32.4 53.8,34.6 53.8,38.5 V48 Z", robe)
    # Sleeves in the trim colour with gold cuffs (left hangs, right holds).
    p("M17.2,48 V38.5 C17.2,35.5 19,33.6 22.4,32.6 L25.6,48 Z", trim)
    p("M53.8,48 V38.5 C53.8,35.5 52,33.6 48.6,32.6 C47,35 46,37.5 45.6,40.6 L49.5,48 Z",
      trim)
    for x in (19.4, 21.6, 23.8):
        e.append('<path d="M%s,36 L%s,48" stroke="%s" stroke-width="0.45" fill="none"/>'
                 % (f(x - 0.6), f(x + 0.8), GOLD))
    # Gold front panel with lozenges in the trim colour.
    p("M30.2,48 L31.6,31.4 H39.4 L40.8,48 Z", GOLD)
    for y in (36.5, 42.5):
        p("M35.5,%s L37.4,%s L35.5,%s L33.6,%s Z" % (f(y - 2.4), f(y), f(y + 2.4), f(y)), trim)
    # A gold hem line close to the middle.
    p("M17.2,45.6 H53.8 V46.8 H17.2 Z", GOLD, 'stroke="none"')

    # The sign held in the right hand.
    hand = (47.6, 40.2)
    if value == 13:  # sword
        p("M46.4,12.8 L47.6,10.2 L48.8,12.8 V37 H46.4 Z", "#dfe3ea")
        e.append('<path d="M47.6,13 V36" stroke="#9aa3ad" stroke-width="0.4"/>')
        p("M43.8,37 H51.4 V38.6 H43.8 Z", GOLD)
        p("M46.8,38.6 H48.4 V43.6 H46.8 Z", "#7a4a1c")
    elif value == 12:  # rose
        p("M47.4,39.5 C46.6,33 48.6,27 48.2,21.5", "none",
          'stroke="%s" stroke-width="0.9" stroke-linecap="round"' % GREEN)
        p("M47.6,30 C49.8,28.2 51.4,28.8 51.8,30.2 C50.2,31 48.8,31 47.6,30 Z", GREEN)
        p("M47.3,34.2 C45.2,32.8 44,33.6 43.8,34.8 C45.2,35.4 46.4,35.2 47.3,34.2 Z", GREEN)
        dot(48.2, 19.8, 2.9, CRIMSON, ol)
        p("M46.8,19.6 C47.2,18.2 49.3,18.2 49.6,19.8 C49.2,21 47.7,21.1 47.3,20.2", "none",
          'stroke="#7d0f14" stroke-width="0.45"')
    else:  # halberd
        p("M47,12.4 H48.4 V46 H47 Z", "#8a5a24")
        p("M48.4,14.4 C52.4,14.6 53.8,17.6 53.4,21.2 C51.6,19.6 50,19 48.4,19.2 Z", "#dfe3ea")
        p("M47,14.8 L44.2,16.6 L47,18 Z", "#dfe3ea")
        p("M47.7,12.4 L46.7,10.8 L47.7,9 L48.7,10.8 Z", "#dfe3ea")
    dot(hand[0], hand[1], 1.9, SKIN, ol)

    # Collar.
    if value == 13:  # ermine
        p("M24.6,33 C28.2,31 31.8,30.6 35.5,30.6 C39.2,30.6 42.8,31 46.4,33 L44.4,36 "
          "C41.6,34.6 38.6,34.1 35.5,34.1 C32.4,34.1 29.4,34.6 26.6,36 Z", "#ffffff")
        for x, y in ((28.4, 33.2), (32.3, 32.3), (38.7, 32.3), (42.6, 33.2)):
            dot(x, y, 0.5, INK)
    elif value == 12:  # neckline with a necklace
        p("M29,31.6 C31,30.8 33.2,30.5 35.5,30.5 C37.8,30.5 40,30.8 42,31.6 L35.5,36.4 Z",
          SKIN)
        e.append('<path d="M30.6,31.4 C32.5,33.8 38.5,33.8 40.4,31.4" fill="none" '
                 'stroke="%s" stroke-width="0.7"/>' % GOLD)
        dot(35.5, 33.6, 0.8, trim)
    else:  # white ruff
        p("M26.6,32.6 C29.4,30.9 32.4,30.5 35.5,30.5 C38.6,30.5 41.6,30.9 44.4,32.6 "
          "L35.5,37.2 Z", "#ffffff")

    # Head.
    if value == 13:
        p("M29.6,17.2 C28.6,20 28.8,23 29.6,25 L31,24.5 C30.5,22 30.6,19.5 31.4,17.4 Z "
          "M41.4,17.2 C42.4,20 42.2,23 41.4,25 L40,24.5 C40.5,22 40.4,19.5 39.6,17.4 Z",
          "#e9e2d4")
    elif value == 11:
        p("M29.6,17 C28.6,20.3 28.8,23.8 30.2,26.4 L31.5,25.2 C31,22.8 31,19.8 31.8,17.4 Z "
          "M41.4,17 C42.4,20.3 42.2,23.8 40.8,26.4 L39.5,25.2 C40,22.8 40,19.8 39.2,17.4 Z",
          "#7a4a1c")
    e.append('<path d="%s" fill="%s" %s/>' % (circle_d(hx, hy, 5.3, 6), SKIN, ol))
    if value == 13:  # beard and moustache
        p("M30.2,21.6 C30.4,26.8 32.4,30.4 35.5,31.4 C38.6,30.4 40.6,26.8 40.8,21.6 "
          "C39.8,24.2 38.2,25.2 35.5,25.2 C32.8,25.2 31.2,24.2 30.2,21.6 Z", "#e9e2d4")
        p("M32.4,24.4 C33.6,23.3 34.8,23.5 35.5,24.1 C36.2,23.5 37.4,23.3 38.6,24.4 "
          "C37.4,24.9 36.4,24.8 35.5,24.6 C34.6,24.8 33.6,24.9 32.4,24.4 Z", "#c9bfae",
          'stroke="none"')
    elif value == 12:  # fringe
        p("M30.3,19 C30.9,15.2 40.1,15.2 40.7,19 C38.9,17.8 37,18.2 35.5,17.2 "
          "C34,18.2 32.1,17.8 30.3,19 Z", "#e0a338")
    # Face details.
    ey = hy - 0.5
    for x in (hx - 2, hx + 2):
        dot(x, ey, 0.55, INK)
    e.append('<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="#b07a58" '
             'stroke-width="0.5" stroke-linecap="round"/>'
             % (f(hx), f(ey + 0.7), f(hx - 0.7), f(ey + 2.4), f(hx - 0.2), f(ey + 2.6),
                f(hx + 0.4), f(ey + 2.6)))
    mouth = CRIMSON if value == 12 else "#a8442e"
    my = ey + 4.1
    e.append('<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="%s" stroke-width="0.6" '
             'stroke-linecap="round"/>' % (f(hx - 1.3), f(my), f(hx - 0.4), f(my + 0.7),
                                           f(hx + 0.4), f(my + 0.7), f(hx + 1.3), f(my),
                                           mouth))
    if value != 13:
        for x in (hx - 3.2, hx + 3.2):
            dot(x, ey + 2.4, 1, "#f2a7a0", 'fill-opacity="0.6"')

    # Headwear.
    if value == 13:  # crown
        p("M29.4,17.4 L28.6,10.6 L31.9,13.8 L35.5,9.4 L39.1,13.8 L42.4,10.6 L41.6,17.4 Z",
          GOLD)
        p("M29.4,15.6 H41.6 V17.6 H29.4 Z", trim)
        for x, y in ((28.6, 10.6), (35.5, 9.4), (42.4, 10.6)):
            dot(x, y, 0.9, GOLD, ol)
    elif value == 12:  # tiara
        p("M30.6,16.8 L30.2,12.4 L32.9,14.6 L35.5,11 L38.1,14.6 L40.8,12.4 L40.4,16.8 Z",
          GOLD)
        dot(35.5, 14.6, 0.9, trim, ol)
    else:  # cap with a feather
        p("M30,13 C27.8,11 25.6,10 23.8,10.2 C25.4,12 27.4,13.6 29.6,14.8 Z", "#ffffff")
        p("M28.6,17.2 C28.4,13 31.6,10.8 35.5,10.8 C39.4,10.8 42.6,13 42.4,17.2 Z", trim)
        p("M28,16.2 H43 V18 H28 Z", GOLD)

    # The suit sign in the picture's corner.
    e.append(suit_sign(suit, fx + 5.2, fy + 6.2, 7.5 if suit != "D" else 8.2))
    return "".join(e)


def court_card(value, suit):
    fx, fy, fw, fh = FRAME
    half = court_half(value, suit)
    return [
        path(rect_d(fx, fy, fw, fh), "#fbf6e6"),
        half,
        '<g transform="rotate(180 %s %s)">%s</g>' % (f(CX), f(CY), half),
        path("M%s,%s H%s" % (f(fx), f(CY), f(fx + fw)), "none", INK, 0.6),
        path(rect_d(fx, fy, fw, fh), "none", SUIT_COLOUR[suit], 0.7),
    ]


def face(value, suit):
    body = [card_outline()]
    if value == 1:
        body += ace_card(suit)
    elif value <= 10:
        body += pip_card(value, suit)
    else:
        body += court_card(value, suit)
    body += corner_index(value, suit)
    return svg_document(body)



# ---------------------------------------------------------------------------
# Backs: a picture inside a white border; everything that would cross the
# picture's edge is cut here, and the border is laid over the cut edges.

INNER = (4.0, 4.0, W - 8.0, H - 8.0)          # x, y, w, h of the picture
INNER_R = 2.5
CLIP = (3.3, 3.3, W - 3.3, H - 3.3)           # cut just outside the picture


class Back:
    def __init__(self):
        self.defs = []
        self.els = []

    def add(self, d, fill="none", stroke=None, width=None, tf=None, extra=""):
        """Adds path `d` (mapped by `tf`), cut to the picture."""
        d = clipped(d, tf or Tf(), CLIP)
        if d:
            self.els.append(path(d, fill, stroke, width, extra))

    def line(self, pts, stroke, width, extra='stroke-linecap="round"'):
        d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        self.add(d, "none", stroke, width, extra=extra)

    def gradient(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                         '</linearGradient>' % (gid, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % gid

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5):
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), s))
        return "url(#%s)" % gid

    def background(self, fill):
        x, y, w, h = INNER
        self.els.append(path(rect_d(x - 0.5, y - 0.5, w + 1, h + 1), fill))


def back(make):
    b = Back()
    make(b)
    x, y, w, h = INNER
    border = (rrect_d(0.5, 0.5, W - 1, H - 1, RADIUS) + " "
              + rrect_d(x, y, w, h, INNER_R))
    body = [card_outline()]
    body += b.els
    body.append(path(border, "#ffffff", extra='fill-rule="evenodd"'))
    body.append(path(rrect_d(x, y, w, h, INNER_R), "none", getattr(make, "frame", "#555555"),
                     0.6))
    body.append(path(rrect_d(0.5, 0.5, W - 1, H - 1, RADIUS), "none", "#000000", 1))
    return svg_document(body, defs="\n".join(b.defs))


BACKS = {}


def back_design(name, frame):
    def register(fn):
        fn.frame = frame
        BACKS[name] = fn
        return fn
    return register


def lattice(b, spacing, angle, colour, width):
    """Two sets of parallel lines at +-angle across the whole picture."""
    for sign in (1, -1):
        a = math.radians(angle) * sign
        dx, dy = math.cos(a), math.sin(a)
        nx, ny = -dy, dx
        for k in range(-14, 15):
            ox, oy = CX + nx * k * spacing, CY + ny * k * spacing
            b.line([(ox - dx * 80, oy - dy * 80), (ox + dx * 80, oy + dy * 80)], colour, width,
                   extra="")


def ellipse_d(cx, cy, rx, ry):
    return circle_d(cx, cy, rx, ry)


def star_d(cx, cy, r_out, r_in, points, turn=-90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts) + " Z"


def polar_d(cx, cy, radii_angles):
    pts = [(cx + r * math.sin(math.radians(a)), cy - r * math.cos(math.radians(a)))
           for r, a in radii_angles]
    return "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts) + " Z"


@back_design("STD1", "#1b357a")
def std1(b):
    """Blue: a fine lattice with dots and an oval medallion of the four suits."""
    b.background("#1f4196")
    lattice(b, 5.2, 56, "#6f95dd", 0.5)
    b.add(rrect_d(7.5, 7.5, W - 15, H - 15, 2), "none", "#ffffff", 0.8)
    b.add(rrect_d(9.3, 9.3, W - 18.6, H - 18.6, 1.5), "none", "#a9c1ee", 0.5)
    b.add(ellipse_d(CX, CY, 17.5, 24), "#16306f", "#ffffff", 0.9)
    b.add(ellipse_d(CX, CY, 15.2, 21.6), "none", "#a9c1ee", 0.5)
    for suit, (x, y, a) in zip("SHCD", ((CX, CY - 10.5, 0), (CX + 7.6, CY, 0),
                                        (CX, CY + 10.5, 0), (CX - 7.6, CY, 0))):
        for d in SUIT_SHAPES[suit]:
            b.add(d, "#ffffff", tf=place(x, y, 8.5, a))
    b.add(circle_d(CX, CY, 1.3), "#f2bf2c")
    # Small diamonds in the corners of the frame.
    for x, y in ((11.5, 11.5), (W - 11.5, 11.5), (11.5, H - 11.5), (W - 11.5, H - 11.5)):
        b.add(SUIT_SHAPES["D"][0], "#ffffff", tf=place(x, y, 4.5))


@back_design("STD2", "#7e1016")
def std2(b):
    """Red: rows of four-petal flowers and an eight-point star medallion."""
    b.background("#b01c24")
    step = 7.0
    for row in range(-1, 15):
        for col in range(-1, 11):
            x = 4 + col * step + (step / 2 if row % 2 else 0)
            y = 4 + row * step
            for ang in (0, 90, 180, 270):
                a = math.radians(ang)
                b.add(circle_d(x + 1.55 * math.cos(a), y + 1.55 * math.sin(a), 1.35),
                      "#e8737a")
            b.add(circle_d(x, y, 0.8), "#ffd7d9")
    b.add(rrect_d(8, 8, W - 16, H - 16, 2), "none", "#ffffff", 1.0)
    b.add(circle_d(CX, CY, 15.5), "#8c1118", "#ffffff", 1.0)
    b.add(star_d(CX, CY, 13.5, 6.4, 8, -90), "#f2bf2c", "#7a1016", 0.4)
    b.add(star_d(CX, CY, 8, 3.8, 8, -67.5), "#ffffff", "#7a1016", 0.3)
    b.add(circle_d(CX, CY, 2.4), "#b01c24", "#ffffff", 0.5)


FISH = ("M82,50 C72,29 42,27 26,50 C42,73 72,71 82,50 Z",   # body, facing right
        "M30,50 L9,33 C12,41 12,59 9,67 Z")                # tail


def fish(b, cx, cy, size, facing_right, body, fin, stripes=None, angle=0.0):
    tf = place(cx, cy, size, angle, mirror=not facing_right)
    b.add(FISH[1], fin, "#1d1d1d", 0.45, tf=tf)
    b.add("M46,32 C50,20 62,22 66,34 Z", fin, "#1d1d1d", 0.45, tf=tf)
    b.add(FISH[0], body, "#1d1d1d", 0.5, tf=tf)
    if stripes:
        for d in ("M46,31 C40,40 40,60 46,69 L53,69 C48,60 48,40 53,31 Z",
                  "M64,33 C60,42 60,58 64,67 L69,64 C66,57 66,43 69,36 Z"):
            b.add(d, stripes, "#1d1d1d", 0.35, tf=tf)
    b.add("M60,56 C64,62 70,62 72,58 Z", fin, "#1d1d1d", 0.35, tf=tf)
    b.add(circle_d(72, 46, 4.6), "#ffffff", "#1d1d1d", 0.35, tf=tf)
    b.add(circle_d(73, 46, 2.4), "#1d1d1d", tf=tf)


@back_design("FISHES1", "#0f4c80")
def fishes1(b):
    """An aquarium: clownfish among bubbles, weed and sand."""
    b.background(b.gradient("water", ((0, "#6fd0f0"), (1, "#1b5f9f"))))
    for k in range(7):
        x0 = 6 + k * 10
        b.add("M%s,93 C%s,84 %s,80 %s,70 C%s,62 %s,58 %s,52" % (
            f(x0), f(x0 - 3), f(x0 + 3), f(x0), f(x0 - 3), f(x0 + 2), f(x0 - 1)),
            "none", "#2f9a48" if k % 2 else "#3fb35a", 1.6, extra='stroke-linecap="round"')
    b.add("M3,86 C15,82 25,85 36,84 C48,83 58,81 68,84 V93 H3 Z", "#e9d39a", "#c9ad6c", 0.5)
    for x, y in ((14, 88.5), (33, 87.5), (55, 88)):
        b.add(circle_d(x, y, 0.8), "#c9ad6c")
    fish(b, 24, 22, 26, True, "#f57c1f", "#f57c1f", "#ffffff")
    fish(b, 47, 45, 28, False, "#f57c1f", "#f57c1f", "#ffffff")
    fish(b, 22, 66, 22, True, "#ffd23a", "#ffb21a")
    fish(b, 52, 74, 14, False, "#ffd23a", "#ffb21a")
    for x, y, r in ((44, 10, 1.8), (47, 15, 1.2), (43, 19, 0.9), (12, 40, 1.4), (15, 45, 1),
                    (60, 24, 1.1), (58, 30, 1.6), (37, 60, 1.0), (34, 55, 1.5)):
        b.add(circle_d(x, y, r), "#ffffff", "#ffffff", 0.3,
              extra='fill-opacity="0.25"')


@back_design("FISHES2", "#0e2247")
def fishes2(b):
    """A school: rows of small fish swimming both ways on deep blue."""
    b.background("#13306a")
    for row in range(7):
        right = row % 2 == 0
        y = 9 + row * 13
        for col in range(4):
            x = 7 + col * 18 + (8 if right else 0)
            body, fin = (("#ffcc33", "#f49b1a") if right else ("#53c6e8", "#2a8fc0"))
            fish(b, x, y, 16, right, body, fin)
    for k in range(7):
        y = 9 + k * 13 + 6.5
        b.add("M2,%s C12,%s 22,%s 36,%s C50,%s 60,%s 70,%s" % (
            f(y), f(y - 1), f(y + 1), f(y), f(y - 1), f(y + 1), f(y)), "none", "#2a4f93", 0.5)


@back_design("BEACH", "#1d6fa8")
def beach(b):
    """Sun, sea, sand and a palm tree."""
    b.background(b.gradient("sky", ((0, "#62bff0"), (1, "#d9f2ff"))))
    # Sun and rays.
    for i in range(12):
        a = math.radians(i * 30)
        b.line([(53 + 8.5 * math.cos(a), 17 + 8.5 * math.sin(a)),
                (53 + 12 * math.cos(a), 17 + 12 * math.sin(a))], "#ffb627", 1.4)
    b.add(circle_d(53, 17, 6.5), "#ffd43b", "#ffb627", 0.8)
    # Clouds and birds.
    for cx, cy in ((20, 16), (40, 30)):
        b.add(circle_d(cx - 4, cy + 1, 3) + " " + circle_d(cx, cy - 1, 4) + " "
              + circle_d(cx + 4.5, cy + 1, 3), "#ffffff")
    for x, y in ((28, 40), (34, 37)):
        b.add("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
            f(x - 3), f(y), f(x - 2), f(y - 1.5), f(x - 0.8), f(y - 1.5), f(x), f(y),
            f(x + 0.8), f(y - 1.5), f(x + 2), f(y - 1.5), f(x + 3), f(y)),
            "none", "#24405a", 0.6)
    # Sea with waves.
    b.add(rect_d(2, 50, 67, 18), b.gradient("sea", ((0, "#1b7fc4"), (1, "#46b3e0"))))
    for y, x0 in ((54, 8), (58, 22), (62, 40), (55, 46), (60, 6)):
        b.add("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
            f(x0), f(y), f(x0 + 2), f(y - 1.2), f(x0 + 4), f(y - 1.2), f(x0 + 6), f(y),
            f(x0 + 8), f(y - 1.2), f(x0 + 10), f(y - 1.2), f(x0 + 12), f(y)),
            "none", "#ffffff", 0.6, extra='stroke-linecap="round"')
    # Sand with a foamy edge.
    b.add("M2,68 C14,63 26,66 36,64 C48,62 58,66 69,63 V94 H2 Z", "#f3d89b")
    b.add("M2,68 C14,63 26,66 36,64 C48,62 58,66 69,63", "none", "#ffffff", 1.0)
    for x, y in ((20, 80), (40, 86), (58, 78), (30, 90), (12, 88)):
        b.add(circle_d(x, y, 0.6), "#d8b56a")
    # Beach umbrella.
    b.line([(48, 86), (52, 66)], "#6b4a2a", 1.0)
    b.add("M40,72 C42,62 60,60 64,68 Z", "#e63946", "#8d1b24", 0.5)
    b.add("M46,69.5 C48,64 52,62.5 52.8,62.6 C53,64 55,65 56.6,66.5 Z", "#ffffff")
    # Starfish.
    b.add(star_d(32, 82, 4.2, 1.8, 5, -80), "#f4845f", "#b9503a", 0.4)
    # Palm tree.
    b.add("M15,90 C14,76 17,58 23,42 L25.6,42.8 C20.4,58 18,76 18.6,90 Z", "#9c6b3c",
          "#5e3b1c", 0.5)
    for y in (50, 58, 66, 74, 82):
        b.line([(15.4 + (90 - y) * 0.04, y), (19.5 + (90 - y) * 0.03, y + 1)], "#5e3b1c", 0.45)
    for d in ("M24,42 C18,34 10,34 5,40 C11,37 17,38 24,42 Z",
              "M24,42 C22,32 15,27 8,28 C15,31 20,35 24,42 Z",
              "M24,42 C26,32 33,28 41,30 C34,31 28,35 24,42 Z",
              "M24,42 C31,36 39,37 43,44 C37,40 30,40 24,42 Z",
              "M24,42 C24,34 26,28 30,25 C28,31 26,36 24,42 Z"):
        b.add(d, "#2f9d4a", "#1d6b30", 0.5)
    b.add(circle_d(23, 43.5, 1.5) + " " + circle_d(25.8, 43.8, 1.5), "#6b4a2a")


LEAF = "M50,4 C74,22 78,68 50,96 C22,68 26,22 50,4 Z"


def leaf(b, cx, cy, size, angle, fill, rib, outline=None):
    tf = place(cx, cy, size, angle)
    b.add(LEAF, fill, outline or rib, 0.4, tf=tf)
    b.add("M50,12 C51,40 51,70 50,94", "none", rib, 0.5, tf=tf)
    for y in (30, 48, 66):
        b.add("M50.5,%s L64,%s M49.5,%s L36,%s" % (f(y + 8), f(y), f(y + 8), f(y)), "none",
              rib, 0.35, tf=tf)


@back_design("LEAVES1", "#1f5e23")
def leaves1(b):
    """Green leaves in rows, tilting left and right."""
    b.background("#cfe8b4")
    for row in range(-1, 8):
        for col in range(-1, 6):
            x = 4 + col * 14 + (7 if row % 2 else 0)
            y = 6 + row * 13
            left = (row + col) % 2 == 0
            fill = "#3b8f3a" if left else "#6cbb48"
            leaf(b, x, y, 15, -38 if left else 38, fill, "#e4f5d0" if left else "#2e6e2a")


# A maple leaf: (radius, degrees clockwise from up) from the top tip round
# the right half; the left half mirrors it.
MAPLE = [(46, 0), (30, 9), (33, 16), (13, 30), (29, 40), (25, 47), (44, 60), (30, 69),
         (32, 78), (13, 96), (28, 118), (17, 132), (5, 168)]


def maple_d():
    pts = MAPLE + [(r, 360 - a) for r, a in reversed(MAPLE[1:])]
    return polar_d(50, 55, pts)


@back_design("LEAVES2", "#7a3b12")
def leaves2(b):
    """Autumn: maple leaves in reds, oranges and yellows on cream."""
    b.background("#f6ecd3")
    leaves = ((15, 15, 20, -20, "#d8412f"), (43, 11, 16, 25, "#f0a020"),
              (59, 31, 18, -35, "#b5651d"), (29, 36, 21, 10, "#e8692a"),
              (9, 56, 16, 40, "#f2c230"), (47, 57, 22, -10, "#c0392b"),
              (21, 76, 19, 30, "#dd8a1f"), (58, 80, 17, -40, "#e8692a"),
              (38, 91, 15, 15, "#d8412f"), (67, 5, 12, 60, "#d8412f"),
              (5, 92, 13, -30, "#b5651d"))
    for x, y, size, ang, col in leaves:
        tf = place(x, y, size, ang)
        b.add("M50,58 C50,70 51,82 54,98", "none", "#6d3b14", 3, tf=tf)
        b.add(maple_d(), col, "#6d3b14", 0.45, tf=tf)
        for rr, aa in ((38, 0), (36, 60), (36, -60), (22, 118), (22, -118)):
            x2 = 50 + rr * math.sin(math.radians(aa))
            y2 = 55 - rr * math.cos(math.radians(aa))
            b.add("M50,58 L%s,%s" % (f(x2), f(y2)), "none", "#7a2e10", 0.3, tf=tf)


@back_design("ROBOT", "#13314f")
def robot(b):
    """A friendly robot on blueprint paper."""
    b.background("#1e5a96")
    for k in range(0, 20):
        b.line([(4 + k * 4, 2), (4 + k * 4, 94)], "#3f78b4", 0.3, extra="")
    for k in range(0, 25):
        b.line([(2, 4 + k * 4), (69, 4 + k * 4)], "#3f78b4", 0.3, extra="")
    steel, dark, ink = "#cfd6df", "#8e9aa8", "#1d2733"
    # Antenna.
    b.line([(CX, 17), (CX, 10)], ink, 0.9)
    b.add(circle_d(CX, 9, 2), "#ff4d4d", ink, 0.5)
    # Ears.
    b.add(rrect_d(19, 23, 4, 9, 1), dark, ink, 0.5)
    b.add(rrect_d(48, 23, 4, 9, 1), dark, ink, 0.5)
    # Head.
    b.add(rrect_d(22.5, 16.5, 26, 21, 3), steel, ink, 0.7)
    for x in (29.5, 41.5):
        b.add(circle_d(x, 25, 3.6), "#ffe066", ink, 0.5)
        b.add(circle_d(x + 0.4, 25.3, 1.5), ink)
    b.add(rrect_d(28.5, 31, 14, 3.6, 1), "#3a4656", ink, 0.4)
    for k in range(1, 6):
        b.line([(28.5 + k * 14 / 6, 31.3), (28.5 + k * 14 / 6, 34.3)], "#9fe3ff", 0.45, extra="")
    # Neck.
    b.add(rect_d(32, 37.5, 7, 3.5), dark, ink, 0.5)
    # Arms.
    b.add("M19,44 C14,47 12,54 13,61", "none", ink, 4.2, extra='stroke-linecap="round"')
    b.add("M19,44 C14,47 12,54 13,61", "none", dark, 3, extra='stroke-linecap="round"')
    b.add("M52,44 C57,47 59,54 58,61", "none", ink, 4.2, extra='stroke-linecap="round"')
    b.add("M52,44 C57,47 59,54 58,61", "none", dark, 3, extra='stroke-linecap="round"')
    for x in (13, 58):
        b.add("M%s,61 C%s,66 %s,66 %s,61" % (f(x - 3.2), f(x - 3.2), f(x + 3.2), f(x + 3.2)),
              "none", ink, 1.2, extra='stroke-linecap="round"')
    # Legs and feet.
    for x in (27, 44):
        b.add(rect_d(x - 2.8, 70, 5.6, 12), dark, ink, 0.5)
        b.add(rrect_d(x - 5, 81, 10, 5, 2), steel, ink, 0.6)
    # Body with its panel.
    b.add(rrect_d(19, 41, 33, 30, 3), steel, ink, 0.7)
    b.add(rrect_d(23, 45, 25, 14, 1.5), "#2b3a4a", ink, 0.4)
    b.add(rect_d(25, 47, 8, 4.5), "#5ad07a")
    for k, col in enumerate(("#ff6b6b", "#ffd43b", "#74c0fc")):
        b.add(circle_d(37 + k * 4, 49.2, 1.4), col)
    b.add("M25,56 L28,53.5 L31,56 L34,53.5 L37,56 L40,53.5 L43,56 L46,53.5", "none",
          "#5ad07a", 0.5)
    b.add(circle_d(28, 64.5, 2.6), "#ffffff", ink, 0.5)
    b.line([(28, 64.5), (29.6, 63)], "#ff4d4d", 0.6)
    for k in range(3):
        b.add(rrect_d(35 + k * 4.5, 62.5, 3, 4.5, 0.8), dark, ink, 0.35)


def rose(b, cx, cy, r, petal, dark):
    b.add(circle_d(cx, cy, r), petal, dark, 0.45)
    b.add("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
        f(cx - r * 0.75), f(cy + r * 0.1), f(cx - r * 0.7), f(cy - r * 0.7), f(cx + r * 0.6),
        f(cy - r * 0.8), f(cx + r * 0.7), f(cy), f(cx + r * 0.75), f(cy + r * 0.6),
        f(cx - r * 0.3), f(cy + r * 0.8), f(cx - r * 0.45), f(cy + r * 0.1)), "none", dark,
        0.45)
    b.add("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
        f(cx - r * 0.35), f(cy), f(cx - r * 0.3), f(cy - r * 0.4), f(cx + r * 0.3),
        f(cy - r * 0.45), f(cx + r * 0.35), f(cy), f(cx + r * 0.3), f(cy + r * 0.3),
        f(cx - r * 0.1), f(cy + r * 0.35), f(cx - r * 0.1), f(cy)), "none", dark, 0.45)
    b.add("M%s,%s C%s,%s %s,%s %s,%s" % (
        f(cx - r * 0.95), f(cy + r * 0.35), f(cx - r * 0.5), f(cy + r * 1.05),
        f(cx + r * 0.5), f(cy + r * 1.05), f(cx + r * 0.95), f(cy + r * 0.35)), "none", dark,
        0.45)


@back_design("ROSES", "#7d1530")
def roses(b):
    """Red roses with leaves on a trellis."""
    b.background("#fbe3e6")
    lattice(b, 7.5, 45, "#f2bcc4", 0.6)
    for row in range(-1, 7):
        for col in range(-1, 4):
            x = 6 + col * 22 + (11 if row % 2 else 0)
            y = 8 + row * 16
            b.add(LEAF, "#3f9142", "#1f5e23", 0.4, tf=place(x + 4.2, y + 4.4, 7.5, 125))
            b.add(LEAF, "#4fa64f", "#1f5e23", 0.4, tf=place(x - 4.6, y + 3.6, 7, -120))
            rose(b, x, y, 5, "#d2213f" if (row + col) % 3 else "#e0486a", "#7d1530")


@back_design("SHELL", "#8a4d1c")
def shell(b):
    """A scallop shell on the sand, under clear water."""
    b.background(b.gradient("shellsea", ((0, "#7fd6e0"), (0.55, "#bfe9df"),
                                         (0.56, "#f1dca6"), (1, "#e6c98a"))))
    for x, y in ((10, 70), (60, 82), (18, 88), (50, 90), (64, 64), (30, 92)):
        b.add(circle_d(x, y, 0.7), "#c4a46a")
    hx, hy = CX, 76.0   # hinge
    n = 13
    span = 112.0
    radius = 36.0
    fan = b.radial("shellfan", ((0, "#fff1d9"), (0.6, "#f9b48a"), (1, "#ef7f5a")),
                   cx=0.5, cy=1.0, r=1.0)
    edge = []
    for i in range(n):
        a0 = -span / 2 + i * span / n
        a1 = a0 + span / n
        am = (a0 + a1) / 2
        p0 = (hx + radius * math.sin(math.radians(a0)), hy - radius * math.cos(math.radians(a0)))
        p1 = (hx + radius * math.sin(math.radians(a1)), hy - radius * math.cos(math.radians(a1)))
        bump = radius + 3.6
        cm = (hx + bump * math.sin(math.radians(am)), hy - bump * math.cos(math.radians(am)))
        edge.append((p0, cm, p1))
    # Ears of the hinge, behind the fan.
    for side in (-1, 1):
        b.add("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (
            f(hx), f(hy - 6), f(hx + side * 7.5), f(hy - 3.6), f(hx + side * 7), f(hy + 1.5),
            f(hx), f(hy + 1.5)), "#f49b72", "#9a4a23", 0.6)
        b.line([(hx + side * 3, hy - 1.2), (hx + side * 6.6, hy - 1.4)], "#c0623a", 0.4)
    d = "M%s,%s" % (f(hx), f(hy + 1))
    d += " L%s,%s" % (f(edge[0][0][0]), f(edge[0][0][1]))
    for p0, cm, p1 in edge:
        d += " Q%s,%s %s,%s" % (f(cm[0]), f(cm[1]), f(p1[0]), f(p1[1]))
    d += " Z"
    b.add(d, fan, "#9a4a23", 0.7)
    for i in range(1, n):
        a = math.radians(-span / 2 + i * span / n)
        b.line([(hx + 3 * math.sin(a), hy - 3 * math.cos(a)),
                (hx + radius * math.sin(a), hy - radius * math.cos(a))], "#c0623a", 0.55)
    for rr in (14, 22, 30):
        pts = []
        for k in range(41):
            a = math.radians(-span / 2 + 3 + k * (span - 6) / 40)
            pts.append((hx + rr * math.sin(a), hy - rr * math.cos(a)))
        b.line(pts, "#ffffff", 0.4, extra='stroke-opacity="0.6"')
    for y in (14, 22, 30):
        b.add("M6,%s C10,%s 14,%s 18,%s M40,%s C44,%s 48,%s 52,%s" % (
            f(y), f(y - 1.2), f(y + 1.2), f(y), f(y + 4), f(y + 2.8), f(y + 5.2), f(y + 4)),
            "none", "#ffffff", 0.5, extra='stroke-opacity="0.8" stroke-linecap="round"')
    for x, y, r in ((14, 36, 1.6), (18, 41, 1.0), (60, 12, 1.3), (62, 18, 0.9)):
        b.add(circle_d(x, y, r), "#ffffff", "#ffffff", 0.3, extra='fill-opacity="0.3"')


@back_design("CASTLE", "#2d4a1e")
def castle(b):
    """A castle with towers, flags and a gate on a green hill."""
    b.background(b.gradient("castlesky", ((0, "#4aa3df"), (1, "#cfeeff"))))
    for cx, cy in ((16, 14), (52, 22)):
        b.add(circle_d(cx - 4, cy + 1, 2.8) + " " + circle_d(cx, cy - 1, 3.8) + " "
              + circle_d(cx + 4, cy + 1, 2.8), "#ffffff")
    b.add("M2,78 C18,70 50,70 69,76 V94 H2 Z", "#4caf50")
    b.add("M2,86 C22,80 44,84 69,82 V94 H2 Z", "#3b8f3f")
    stone, shade, ink = "#c9c3b6", "#a59e90", "#3b3630"

    def battlement(x, y, w, n):
        step = w / (2 * n - 1)
        d = "M%s,%s" % (f(x), f(y + 3))
        for k in range(n):
            x0 = x + 2 * k * step
            d += " V%s H%s V%s" % (f(y), f(x0 + step), f(y + 3))
            if k < n - 1:
                d += " H%s" % f(x0 + 2 * step)
        return d

    # Keep.
    b.add(battlement(22, 34, 27, 5) + " V76 H22 Z", stone, ink, 0.6)
    # Side towers with roofs and flags.
    for x in (12, 50):
        b.add(rect_d(x, 40, 9, 36), stone, ink, 0.6)
        b.add("M%s,40 L%s,26 L%s,40 Z" % (f(x - 1.5), f(x + 4.5), f(x + 10.5)), "#c0392b",
              ink, 0.6)
        b.line([(x + 4.5, 26), (x + 4.5, 19)], ink, 0.6)
        b.add("M%s,19 L%s,21 L%s,23 Z" % (f(x + 4.8), f(x + 10), f(x + 4.8)), "#ffd43b",
              ink, 0.4)
        b.add("M%s,46 C%s,44 %s,44 %s,46 V50 H%s Z" % (f(x + 3), f(x + 3), f(x + 6),
                                                     f(x + 6), f(x + 3)), "#3a2f28")
        b.add("M%s,58 C%s,56 %s,56 %s,58 V62 H%s Z" % (f(x + 3), f(x + 3), f(x + 6),
                                                     f(x + 6), f(x + 3)), "#3a2f28")
    # Centre tower.
    b.add(battlement(29.5, 18, 12, 3) + " V34 H29.5 Z", stone, ink, 0.6)
    b.line([(CX, 18), (CX, 9)], ink, 0.6)
    b.add("M35.8,9 L43,11.5 L35.8,14 Z", "#c0392b", ink, 0.4)
    b.add("M33.8,27 C33.8,24.5 37.2,24.5 37.2,27 V30 H33.8 Z", "#3a2f28")
    # Stones.
    for y in (44, 52, 60, 68):
        b.line([(22.3, y), (48.7, y)], shade, 0.4, extra="")
        off = 4 if (y // 8) % 2 else 0
        for x in range(26 + off, 48, 8):
            b.line([(x, y), (x, y + 8 if y < 68 else 76)], shade, 0.4, extra="")
    # Windows of the keep and the gate with its portcullis.
    for x in (26.5, 41.5):
        b.add("M%s,45 C%s,42.5 %s,42.5 %s,45 V49 H%s Z" % (f(x), f(x), f(x + 3), f(x + 3),
                                                         f(x)), "#3a2f28")
    b.add("M29,76 V63 C29,55 42,55 42,63 V76 Z", "#3a2f28", ink, 0.6)
    for x in (31.6, 34.2, 36.8, 39.4):
        b.line([(x, 58.5 if 33 < x < 38 else 60.5), (x, 71)], "#8e8677", 0.5, extra="")
    for y in (62, 66.5, 71):
        b.line([(29.4, y), (41.6, y)], "#8e8677", 0.5, extra="")
    # Path to the gate.
    b.add("M29,76 L42,76 L47,94 L24,94 Z", "#d9c49a", "#a89268", 0.4)


def hand_parts():
    """An open right hand, palm towards the viewer, in a 0..100 box: the
    fingers and thumb as rounded bars, and the palm."""
    parts = []
    fingers = ((30, 47, 11.5, 40, -14), (43, 44, 12, 48, -4), (56, 45, 12, 45, 6),
               (68, 50, 10.5, 36, 16))
    for x, y, w, length, ang in fingers:
        parts.append(transform_path(rrect_d(-w / 2, -length, w, length + 8, w / 2),
                                    translate(x, y) @ rotate(ang)))
    parts.append(transform_path(rrect_d(-6, -32, 12, 36, 6),
                                translate(27, 74) @ rotate(-58)))
    parts.append("M24,52 C26,46 36,44 50,44 C64,44 73,47 74,54 C76,66 74,80 66,90 "
                 "C60,97 40,97 32,90 C26,84 22,70 24,52 Z")
    return parts


def draw_hand(add, tf, skin, line, width):
    """Draws the hand as one shape: every part outlined first, then every
    part filled over the outlines, so only the outer edge stays."""
    parts = hand_parts()
    for d in parts:
        add(d, line, line, width, tf)
    for d in parts:
        add(d, skin, None, None, tf)


@back_design("HAND", "#3f1f66")
def hand(b):
    """An open hand in the middle of a burst of rays."""
    b.background("#6a3fa6")
    for k in range(24):
        if k % 2:
            continue
        a0 = math.radians(k * 15)
        a1 = math.radians((k + 1) * 15)
        b.add("M%s,%s L%s,%s L%s,%s Z" % (
            f(CX), f(CY), f(CX + 90 * math.cos(a0)), f(CY + 90 * math.sin(a0)),
            f(CX + 90 * math.cos(a1)), f(CY + 90 * math.sin(a1))), "#7d52ba")
    b.add(circle_d(CX, CY, 26), "#8e66c8")
    b.add(circle_d(CX, CY, 26), "none", "#f2bf2c", 0.9)
    tf = place(CX + 0.5, CY - 1, 46)

    def add(d, fill, stroke, width, t):
        b.add(d, fill, stroke, width, tf=t)
    draw_hand(add, tf, "#f6c9a0", "#7a4a2e", 2.6)
    for d in ("M34,66 C42,61 52,61 62,64", "M40,76 C48,72 58,72 66,70"):
        b.add(d, "none", "#d49c74", 1.4, tf=tf, extra='stroke-linecap="round"')
    for suit, (x, y) in zip("SHCD", ((12, 12), (W - 12, 12), (12, H - 12), (W - 12, H - 12))):
        for d in SUIT_SHAPES[suit]:
            b.add(d, "#f2bf2c", tf=place(x, y, 8))


# ---------------------------------------------------------------------------
# Small pictures: the program icon and the button pictures (square).

ICONS = {}


def icon(name):
    def register(fn):
        ICONS[name] = fn
        return fn
    return register


@icon("app")
def app_icon():
    """The four suits on a white card: reads at 16 and 32 pixels."""
    body = [path(rrect_d(2, 2, 60, 60, 10), "#ffffff", "#5a5a5a", 2.5)]
    for suit, (x, y) in zip("HSCD", ((19, 19), (45, 19), (19, 45), (45, 45))):
        size = 27 if suit != "D" else 29
        body.append(suit_sign(suit, x, y, size, colour=RED if suit in "HD" else "#111111"))
    return svg_document(body, 64, 64)


def pointing_hand(mirror):
    """A hand pointing right (or left, mirrored), in a 32 by 32 box."""
    skin, line = "#f7cfa6", "#5b3a24"
    parts = [
        rrect_d(13, 9.5, 17, 6, 3),                     # index finger
        rrect_d(7, 9, 13, 17, 4.5),                     # fist
        rrect_d(13, 15.5, 8.5, 4, 2),                   # folded fingers
        rrect_d(13, 19.3, 8, 3.8, 1.9),
        rrect_d(12.5, 22.6, 7, 3.6, 1.8),
        transform_path(rrect_d(-1.6, -5, 3.6, 9, 1.8), translate(13.5, 11.6) @ rotate(-62)),
    ]
    body = []
    for d in parts:
        body.append(path(d, line, line, 2.2))
    for d in parts:
        body.append(path(d, skin))
    body.append(path("M13.6,15.8 H18 M13.6,19.5 H17.5 M13.4,22.9 H16.8", "none", "#c98f66",
                     0.8, 'stroke-linecap="round"'))
    body.append(path(rrect_d(2.5, 8.5, 5.5, 18.5, 1.2), "#2f6fd0", line, 1.1))
    body.append(path("M5.2,9 V26.5", "none", "#8fb6f0", 0.8))
    if mirror:
        body = ['<g transform="matrix(-1 0 0 1 32 0)">'] + body + ["</g>"]
    return svg_document(body, 32, 32)


@icon("hand-right")
def hand_right():
    return pointing_hand(False)


@icon("hand-left")
def hand_left():
    return pointing_hand(True)


@icon("walk")
def walk():
    """A walking figure, pictogram style."""
    ink = "#1f3a68"
    limbs = ("M12.6,7.6 L11.2,14",                       # torso
             "M11.2,14 L13.9,17.6 L14.8,22",             # front leg
             "M11.2,14 L9.2,18 L5.8,21.2",               # back leg
             "M12.3,8.6 L9.4,11.2 L7.6,14.2",            # back arm
             "M12.3,8.6 L14.8,11.6 L17.6,12.6")          # front arm
    body = [path(circle_d(13.6, 3.7, 2.4), ink)]
    body += [path(d, "none", ink, 2.7, 'stroke-linecap="round"') for d in limbs]
    return svg_document(body, 24, 24)


@icon("arrow")
def arrow():
    """A red circular arrow turning clockwise."""
    cx, cy, r = 12.0, 12.5, 7.2
    a0, a1 = math.radians(-62), math.radians(208)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    arc = "M%s,%s A%s,%s 0 1,1 %s,%s" % (f(x0), f(y0), f(r), f(r), f(x1), f(y1))
    tx, ty = -math.sin(a1), math.cos(a1)     # the direction of travel at the end
    nx, ny = math.cos(a1), math.sin(a1)      # outwards
    tip = (x1 + tx * 5.2, y1 + ty * 5.2)
    head = "M%s,%s L%s,%s L%s,%s Z" % (f(tip[0]), f(tip[1]), f(x1 + nx * 4.4 - tx * 0.6),
                                       f(y1 + ny * 4.4 - ty * 0.6), f(x1 - nx * 4.4 - tx * 0.6),
                                       f(y1 - ny * 4.4 - ty * 0.6))
    body = [path(arc, "none", "#8e1414", 4.4, 'stroke-linecap="round"'),
            path(head, "#8e1414", "#8e1414", 1.4),
            path(arc, "none", "#e53935", 2.6, 'stroke-linecap="round"'),
            path(head, "#e53935")]
    return svg_document(body, 24, 24)


@icon("door")
def door():
    """An open door: the dark doorway and the door swung towards us."""
    line = "#3b2410"
    body = [path(rect_d(5, 2.5, 14, 19.5), "#2a1d14", line, 1.2),
            path("M19.5,22 L22,22.8", "none", line, 1.0),
            path("M5,2.5 L15.5,4.6 V23.6 L5,22 Z", "#b8692e", line, 1.2),
            path("M7.2,6 L13.4,7.3 V12.4 L7.2,11.6 Z M7.2,14 L13.4,14.6 V20.6 L7.2,19.8 Z",
                 "#9a5423", "#6e3b17", 0.6),
            path(circle_d(13.6, 13.6, 1.1), "#f2bf2c", line, 0.5),
            path("M2,22.4 H22.5", "none", line, 1.2, 'stroke-linecap="round"')]
    return svg_document(body, 24, 24)


@icon("check")
def check():
    """A green check mark."""
    d = "M4.2,12.6 L9.6,18 L19.8,6.2"
    body = [path(d, "none", "#1b6e25", 5, 'stroke-linecap="round"'),
            path(d, "none", "#3cb54a", 3, 'stroke-linecap="round"')]
    return svg_document(body, 24, 24)


@icon("warning")
def warning():
    """The message box's warning: a black exclamation mark on a yellow triangle."""
    triangle = "M16,3 L30,28 H2 Z"
    body = [path(triangle, "#f5c400", "#5c4700", 1.6),
            path("M16,11 V19.5", "none", "#111111", 3.4, 'stroke-linecap="round"'),
            path(circle_d(16, 24, 1.9), "#111111")]
    return svg_document(body, 32, 32)


# ---------------------------------------------------------------------------
# Output

def write(path_, text):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    cards = os.path.join(root, "assets", "cards")
    icons = os.path.join(root, "assets", "icons")
    for suit in SUITS:
        for value in range(1, 14):
            write(os.path.join(cards, "%s%d.svg" % (suit, value)), face(value, suit))
    for name, make in BACKS.items():
        write(os.path.join(cards, name + ".svg"), back(make))
    for name, make in ICONS.items():
        write(os.path.join(icons, name + ".svg"), make())
    return 0



if __name__ == "__main__":
    sys.exit(main(sys.argv))
