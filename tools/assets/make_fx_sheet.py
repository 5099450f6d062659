#!/usr/bin/env python3
"""Draws a sprite-sheet effect from a one-line description and renders it to PNG.

A description (`.fxsheet`) holds `style rows columns frames`: frames of 256 x 256 px are laid out
row by row, left to right, in a grid of that many rows and columns. Every frame is drawn from the
effect's progress t (0 on the first frame, 1 on the last), and the last frame is always empty, so
that an effect played once leaves nothing behind.

Styles: ring (a shock ring of light opening with sparks), field (an energy field that gathers, hums
with turning rings and inward motes, and lets go), smoke (a puff of soft clouds that billow, rise and
thin), burst (a flash with a shock ring and sparks thrown out), twinkle (a star that flares turning and
fades with sparkles). Glows are radial gradients, so every shape has a soft edge.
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
    """A shock ring of light that opens from a flash, trailing sparks that fly past it and fall."""
    grow = 1 - (1 - t) ** 2.2
    radius = 18 + 96 * grow
    alpha = (1 - t) ** 1.2
    out = []
    if t < 0.35:
        flash = 1 - t / 0.35
        out.append(glow(C, C, 40 + 70 * t, "white", flash))
    out.append(glow(C, C, radius * 1.15, "colour", 0.55 * alpha))
    out.append(f"<circle cx='{C}' cy='{C}' r='{radius:.1f}' fill='none' stroke='{colour}' "
               f"stroke-width='{16 * (1 - t) + 2:.1f}' stroke-opacity='{alpha:.3f}'/>")
    out.append(f"<circle cx='{C}' cy='{C}' r='{radius:.1f}' fill='none' stroke='#FFF8DC' "
               f"stroke-width='{5 * (1 - t) + 1:.1f}' stroke-opacity='{alpha:.3f}'/>")
    inner = radius * (0.45 + 0.25 * grow)
    out.append(f"<circle cx='{C}' cy='{C}' r='{inner:.1f}' fill='none' stroke='{colour}' "
               f"stroke-width='3' stroke-dasharray='10 14' stroke-opacity='{0.8 * alpha:.3f}' "
               f"transform='rotate({140 * t:.1f} {C} {C})'/>")
    for k in range(14):
        a = 2 * math.pi * k / 14 + rnd.uniform(-0.2, 0.2)
        speed = rnd.uniform(0.85, 1.25)
        d = radius * speed * (0.7 + 0.4 * t)
        x, y = C + d * math.cos(a), C + d * math.sin(a) + 30 * t * t
        out.append(star_at(x, y, (12 * (1 - t) + 3) * speed, "#FFF3C4", alpha * rnd.uniform(0.7, 1.0),
                           rotate=360 * t * speed))
    return out


def field(t, colour, rnd):
    """A field of energy that gathers, hums and lets go: a breathing glow, two rings of dashes turning
    against each other, and motes spiralling in towards a bright core."""
    fade_in = min(1.0, 0.3 + t / 0.12)
    fade_out = min(1.0, (1 - t) / 0.3)
    fade = fade_in * fade_out
    pulse = 0.5 + 0.5 * math.sin(t * math.pi * 6)
    out = [glow(C, C, 96 + 14 * pulse, "colour", 0.6 * fade),
           glow(C, C, 34 + 10 * pulse, "white", fade * (0.35 + 0.3 * pulse))]
    for radius, dash, turn, width in ((62, "26 12", 200, 5), (86, "6 10", -140, 3)):
        r = radius * (0.85 + 0.15 * fade_in)
        out.append(f"<circle cx='{C}' cy='{C}' r='{r:.1f}' fill='none' stroke='{colour}' "
                   f"stroke-width='{width}' stroke-dasharray='{dash}' stroke-linecap='round' "
                   f"stroke-opacity='{0.9 * fade:.3f}' transform='rotate({turn * t:.1f} {C} {C})'/>")
    # A wave leaves the core on every pulse.
    wave = (t * 3) % 1
    out.append(f"<circle cx='{C}' cy='{C}' r='{30 + 80 * wave:.1f}' fill='none' stroke='#ffffff' "
               f"stroke-width='{3 * (1 - wave) + 0.5:.1f}' stroke-opacity='{0.6 * fade * (1 - wave):.3f}'/>")
    for k in range(12):
        phase = rnd.random()
        spin = rnd.uniform(1.2, 2.0)
        life = (t * 2 + phase) % 1
        r = 108 * (1 - life) + 14
        a = 2 * math.pi * (k / 12 + spin * life * 0.35)
        x, y = C + r * math.cos(a), C + r * math.sin(a)
        tail = 2 * math.pi * 0.06
        tx, ty = C + (r + 14) * math.cos(a - tail), C + (r + 14) * math.sin(a - tail)
        bright = fade * math.sin(math.pi * life)
        out.append(f"<path d='M{tx:.1f} {ty:.1f}L{x:.1f} {y:.1f}' stroke='{colour}' stroke-width='4' "
                   f"stroke-linecap='round' stroke-opacity='{0.8 * bright:.3f}'/>")
        out.append(f"<circle cx='{x:.1f}' cy='{y:.1f}' r='3.5' fill='#ffffff' fill-opacity='{bright:.3f}'/>")
    return out


def smoke(t, colour, rnd):
    """A puff: a white pop, then soft clouds that billow out at their own speeds, rise, and thin away."""
    out = []
    if t < 0.3:
        out.append(glow(C, C, 60 * (1 - t / 0.3) + 20, "white", 1 - t / 0.3))
    thin = (1 - t) ** 1.4
    for k in range(11):
        a = 2 * math.pi * k / 11 + rnd.uniform(-0.4, 0.4)
        speed = rnd.uniform(0.6, 1.3)
        d = 10 + 62 * (1 - (1 - t) ** 2) * speed
        rise = 34 * t * rnd.uniform(0.6, 1.4)
        r = (18 + 30 * t) * rnd.uniform(0.8, 1.25)
        x, y = C + d * math.cos(a), C + d * math.sin(a) * 0.8 - rise
        out.append(glow(x, y, r * 1.35, "colour", 0.95 * thin))
        out.append(glow(x - r * 0.25, y - r * 0.3, r * 0.8, "white", 0.3 * thin))
    out.insert(0, glow(C, C - 10 * t, 46 + 36 * t, "colour", 0.9 * thin))
    return out


def burst(t, colour, rnd):
    """A hit: a hot flash, a thin shock ring, and sparks thrown out that slow down and burn out, each
    after its own time."""
    out = []
    if t < 0.4:
        out.append(glow(C, C, 30 + 80 * t, "white", 1 - t / 0.4))
        out.append(glow(C, C, 50 + 90 * t, "colour", 0.8 * (1 - t / 0.4)))
    if t < 0.6:
        out.append(f"<circle cx='{C}' cy='{C}' r='{20 + 75 * (t / 0.6) ** 0.5:.1f}' fill='none' "
                   f"stroke='{colour}' stroke-width='{8 * (1 - t / 0.6) + 1:.1f}' "
                   f"stroke-opacity='{(1 - t / 0.6) ** 1.5:.3f}'/>")
    for k in range(18):
        a = 2 * math.pi * k / 18 + rnd.uniform(-0.25, 0.25)
        speed = rnd.uniform(0.6, 1.1)
        life = rnd.uniform(0.45, 0.95)
        u = min(1.0, t / life)
        d1 = 18 + 110 * speed * (1 - (1 - u) ** 2)
        d0 = max(8.0, d1 - (30 * (1 - u) * speed + 2))
        drop = 30 * u * u
        x0, y0 = C + d0 * math.cos(a), C + d0 * math.sin(a) + drop * 0.7
        x1, y1 = C + d1 * math.cos(a), C + d1 * math.sin(a) + drop
        heat = 1 - u
        out.append(f"<path d='M{x0:.1f} {y0:.1f}L{x1:.1f} {y1:.1f}' stroke='{colour}' "
                   f"stroke-width='{6 * heat + 1.5:.1f}' stroke-linecap='round' stroke-opacity='{heat:.3f}'/>")
        out.append(f"<circle cx='{x1:.1f}' cy='{y1:.1f}' r='{3 * heat + 1:.1f}' fill='#FFF3C4' "
                   f"fill-opacity='{heat:.3f}'/>")
    return out


def twinkle(t, colour, rnd):
    """A star that flares up turning, throws a cross of light, and fades with sparkles drifting off."""
    size = 84 * math.sin(math.pi * min(1.0, t * 1.15))
    alpha = 1 - t ** 3
    out = [glow(C, C, size * 1.2 + 4, "colour", 0.8 * (1 - t)),
           f"<path d='M{C - size * 1.4:.1f} {C}L{C + size * 1.4:.1f} {C}M{C} {C - size * 1.4:.1f}L{C} "
           f"{C + size * 1.4:.1f}' stroke='#ffffff' stroke-width='{2 + 2 * (1 - t):.1f}' "
           f"stroke-linecap='round' stroke-opacity='{0.7 * alpha:.3f}'/>",
           star_at(C, C, size + 1, colour, alpha, rotate=t * 90),
           star_at(C, C, size * 0.6 + 1, "#ffffff", alpha, rotate=t * 90)]
    for k in range(8):
        a = 2 * math.pi * k / 8 + rnd.uniform(-0.3, 0.3) + t
        d = 30 + 86 * t * rnd.uniform(0.7, 1.1)
        sparkle = math.sin(math.pi * t) * rnd.uniform(0.6, 1.0)
        out.append(star_at(C + d * math.cos(a), C + d * math.sin(a), 11 * (1 - t) + 2, "#ffffff", sparkle,
                           rotate=200 * t))
    return out


def glow(x, y, radius, shade, alpha):
    """A soft disc that fades to nothing at its edge: shade is "colour" (the effect's) or "white"."""
    return (f"<circle cx='{x:.1f}' cy='{y:.1f}' r='{max(0.5, radius):.1f}' fill='url(#glow_{shade})' "
            f"fill-opacity='{max(0.0, min(1.0, alpha)):.3f}'/>")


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
    out = [f"<svg xmlns='http://www.w3.org/2000/svg' width='{columns * CELL}' height='{rows * CELL}'>",
           "<defs>", gradient("glow_colour", colour), gradient("glow_white", "#ffffff"), "</defs>"]
    for k in range(frames - 1):
        t = k / (frames - 2) if frames > 2 else 0
        rnd = random.Random(rnd_seed)
        x, y = (k % columns) * CELL, (k // columns) * CELL
        out.append(f"<svg x='{x}' y='{y}' width='{CELL}' height='{CELL}'>{''.join(style(t, colour, rnd))}</svg>")
    out.append("</svg>")
    return "".join(out)


def gradient(name, colour):
    return (f"<radialGradient id='{name}'><stop offset='0' stop-color='{colour}'/>"
            f"<stop offset='0.45' stop-color='{colour}' stop-opacity='0.55'/>"
            f"<stop offset='1' stop-color='{colour}' stop-opacity='0'/></radialGradient>")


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
