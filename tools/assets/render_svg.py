#!/usr/bin/env python3
"""Renders one SVG source to PNG with rsvg-convert.

The zoom comes from the root element's data-scale attribute, 1.5 when it is absent: interface art
is drawn at design size (1280 x 720) and rendered half again as large so that it stays sharp in a
1920 x 1080 window. Pictures whose pixel size the game fixes (tiles, the window icon) say
data-scale="1".

usage: render_svg.py SOURCE.svg OUTPUT.png
"""

import os
import re
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import fail, main_guard, publish, run, temp_path  # noqa: E402

DEFAULT_SCALE = 1.5
ROOT = re.compile(r"<svg\b[^>]*>", re.S)
SCALE = re.compile(r"\bdata-scale\s*=\s*['\"]([0-9.]+)['\"]")


def scale_of(source, text):
    root = ROOT.search(text)
    if not root:
        fail(source, "no <svg> element")
    found = SCALE.search(root.group(0))
    if not found:
        return DEFAULT_SCALE
    value = float(found.group(1))
    if not 0.1 <= value <= 8:
        fail(source, f"data-scale {value} is out of range")
    return value


def png_size(path):
    with open(path, "rb") as png:
        head = png.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def main():
    source, output = sys.argv[1], sys.argv[2]
    try:
        with open(source, encoding="utf-8") as svg:
            text = svg.read()
    except OSError as error:
        fail(source, f"cannot read: {error.strerror}")
    scale = scale_of(source, text)
    scratch = temp_path(output, ".png")
    try:
        run(source, ["rsvg-convert", "--zoom", str(scale), "--format", "png", "--output", scratch,
                     source], "rsvg-convert")
        if not png_size(scratch):
            fail(source, "rsvg-convert did not produce a PNG")
        publish(source, scratch, output)
    finally:
        if os.path.exists(scratch):
            os.remove(scratch)


if __name__ == "__main__":
    main_guard(main)
