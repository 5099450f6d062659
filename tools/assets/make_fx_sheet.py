#!/usr/bin/env python3
"""Draws a sprite-sheet effect from a one-line description and renders it to PNG.

A description (`.fxsheet`) holds `style rows columns frames`: frames of 256 x 256 px are laid out
row by row, left to right, in a grid of that many rows and columns. Every frame is drawn from the
effect's progress t (0 on the first frame, 1 on the last), and the last frame is always empty, so
that an effect played once leaves nothing behind.

Styles: ring (an energy ring opening with sparks), field (a pulsing energy field), smoke (a puff
that swells and thins), burst (a flash with flying sparks), twinkle (a star that flares and fades).
A sixth word gives the colour as RRGGBB.

usage: make_fx_sheet.py SOURCE.fxsheet OUTPUT.png
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import fail, main_guard, publish, run, temp_path  # noqa: E402

CELL = 256
C = CELL / 2


def ring(t, colour, rnd):
    radius = 20 + 90 * (1 - (1 - t) ** 2)
    alpha = 1 - t
    out = [f"<circle cx='{C}' cy='{C}' r='{radius:.1f}' fill='#FFF3C4' fill-opacity='{0.35 * alpha:.3f}'/>",
           f"<circle cx='{C}' cy='{C}' r='{radius:.1f}' fill='none' stroke='{colour}' "
           f"stroke-width='{14 * (1 - t) + 2:.1f}' stroke-opacity='{alpha:.3f}'/>",
           f"<circle cx='{C}' cy='{C}' r='{radius * 0.7:.1f}' fill='none' stroke='#fff' "
           f"stroke-width='{6 * (1 - t) + 1:.1f}' stroke-opacity='{alpha:.3f}'/>"]
    for k in range(12):
        a = 2 * math.pi * k / 12 + rnd.random() * 0.3
        r = radius * (0.9 + 0.35 * t)
        out.append(star_at(C + r * math.cos(a), C + r * math.sin(a), 14 * (1 - t) + 3, "#FFF3C4", alpha))
    return out


def field(t, colour, rnd):
    pulse = 0.5 + 0.5 * math.sin(t * math.pi * 4)
    fade = min(1.0, (1 - t) * 4)
    out = [f"<circle cx='{C}' cy='{C}' r='{70 + 20 * pulse:.1f}' fill='{colour}' "
           f"fill-opacity='{0.3 * fade:.3f}'/>"]
    for k in range(3):
        r = 30 + ((t * 3 + k / 3) % 1) * 80
        out.append(f"<circle cx='{C}' cy='{C}' r='{r:.1f}' fill='none' stroke='{colour}' stroke-width='6' "
                   f"stroke-opacity='{fade * (1 - (r - 30) / 80):.3f}'/>")
    for k in range(8):
        a = 2 * math.pi * (k / 8 + t)
        out.append(star_at(C + 60 * math.cos(a), C + 60 * math.sin(a), 7, "#fff", fade * (0.5 + 0.5 * pulse)))
    return out


def smoke(t, colour, rnd):
    out = []
    for k in range(9):
        a = 2 * math.pi * k / 9 + rnd.random() * 0.5
        d = 12 + 40 * t * (0.7 + 0.6 * rnd.random())
        r = 22 + 24 * t * (0.6 + 0.8 * rnd.random())
        out.append(f"<circle cx='{C + d * math.cos(a):.1f}' cy='{C + d * math.sin(a) - 6 * t:.1f}' "
                   f"r='{r:.1f}' fill='{colour}' fill-opacity='{0.85 * (1 - t) ** 1.3:.3f}'/>")
    out.insert(0, f"<circle cx='{C}' cy='{C}' r='{30 + 30 * t:.1f}' fill='{colour}' "
                  f"fill-opacity='{0.85 * (1 - t) ** 1.3:.3f}'/>")
    out.append(f"<circle cx='{C}' cy='{C}' r='{30 * (1 - t) + 1:.1f}' fill='#fff' fill-opacity='{(1 - t) ** 3:.3f}'/>")
    return out


def burst(t, colour, rnd):
    out = [f"<circle cx='{C}' cy='{C}' r='{20 + 70 * t ** 0.5:.1f}' fill='#FFF3C4' "
           f"fill-opacity='{max(0.0, 1 - 2.5 * t):.3f}'/>",
           f"<circle cx='{C}' cy='{C}' r='{20 + 100 * t ** 0.5:.1f}' fill='none' stroke='{colour}' "
           f"stroke-width='{12 * (1 - t) + 1:.1f}' stroke-opacity='{1 - t:.3f}'/>"]
    for k in range(14):
        a = 2 * math.pi * k / 14 + rnd.random() * 0.4
        d0, d1 = 20 + 90 * t, 40 + 100 * t
        out.append(f"<path d='M{C + d0 * math.cos(a):.1f} {C + d0 * math.sin(a):.1f}L{C + d1 * math.cos(a):.1f} "
                   f"{C + d1 * math.sin(a):.1f}' stroke='{colour}' stroke-width='{8 * (1 - t) + 1:.1f}' "
                   f"stroke-linecap='round' stroke-opacity='{1 - t:.3f}'/>")
    return out


def twinkle(t, colour, rnd):
    size = 90 * math.sin(math.pi * min(1.0, t * 1.15))
    out = [f"<circle cx='{C}' cy='{C}' r='{size * 0.9 + 1:.1f}' fill='{colour}' fill-opacity='{0.3 * (1 - t):.3f}'/>",
           star_at(C, C, size + 1, "#fff", 1 - t ** 3, rotate=t * 90)]
    for k in range(6):
        a = 2 * math.pi * k / 6
        out.append(star_at(C + 80 * t * math.cos(a), C + 80 * t * math.sin(a), 10 * (1 - t) + 1, colour, 1 - t))
    return out


def star_at(x, y, size, colour, alpha, rotate=0.0):
    points = []
    for i in range(8):
        r = size if i % 2 == 0 else size * 0.28
        a = math.radians(rotate + 45 * i - 90)
        points.append(f"{x + r * math.cos(a):.1f},{y + r * math.sin(a):.1f}")
    return f"<polygon points='{' '.join(points)}' fill='{colour}' fill-opacity='{max(0.0, alpha):.3f}'/>"


STYLES = {"ring": ring, "field": field, "smoke": smoke, "burst": burst, "twinkle": twinkle}


def read_description(source):
    try:
        with open(source, encoding="utf-8") as text:
            lines = [line.split("#", 1)[0].split() for line in text.read().splitlines()]
    except OSError as error:
        fail(source, f"cannot read: {error.strerror}")
    lines = [words for words in lines if words]
    if len(lines) != 1 or len(lines[0]) != 5:
        fail(source, "expected one line: style rows columns frames RRGGBB")
    style, rows, columns, frames, colour = lines[0]
    if style not in STYLES:
        fail(source, f"unknown style '{style}'")
    try:
        rows, columns, frames = int(rows), int(columns), int(frames)
    except ValueError:
        fail(source, "rows, columns and frames must be whole numbers")
    if not 2 <= frames <= rows * columns:
        fail(source, f"{frames} frames do not fit {rows} x {columns} cells")
    return STYLES[style], rows, columns, frames, "#" + colour


def sheet_svg(source):
    style, rows, columns, frames, colour = read_description(source)
    rnd_seed = os.path.basename(source)
    out = [f"<svg xmlns='http://www.w3.org/2000/svg' width='{columns * CELL}' height='{rows * CELL}'>"]
    for k in range(frames - 1):
        t = k / (frames - 2) if frames > 2 else 0
        rnd = random.Random(rnd_seed)
        x, y = (k % columns) * CELL, (k // columns) * CELL
        out.append(f"<svg x='{x}' y='{y}' width='{CELL}' height='{CELL}'>{''.join(style(t, colour, rnd))}</svg>")
    out.append("</svg>")
    return "".join(out)


def main():
    source, output = sys.argv[1], sys.argv[2]
    text = sheet_svg(source)
    svg = temp_path(output, ".svg")
    scratch = temp_path(output, ".png")
    try:
        with open(svg, "w", encoding="utf-8") as out:
            out.write(text)
        run(source, ["rsvg-convert", "--format", "png", "--output", scratch, svg], "rsvg-convert")
        publish(source, scratch, output)
    finally:
        for path in (svg, scratch):
            if os.path.exists(path):
                os.remove(path)


if __name__ == "__main__":
    main_guard(main)
