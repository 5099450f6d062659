#!/usr/bin/env python3
"""Builds a stage tile set from its description: the tile picture sheet, the Tiled tile-set file
and the meta-info image that tells the game what each pixel of each tile is.

Picture and meta image come from the same shapes, so that what looks safe is safe. A description
(`.tiles`) may name its scenery first and then lists the kinds of ground, one a line:

    scenery dusk          the palette and patterns the tiles are drawn in (night when absent)
    water deadly          the one deadly tile, drawn once
    snow floor            a safe kind: drawn 47 times, once for every way its sides and corners
                          can touch water

The words after the name are the ground type the game reads (none, deadly, floor, ice, no_steer,
fast, reversed). A safe tile touching water on a side has a white rim inside its own edge, and where
two water sides meet it has a rounded corner whose outside is water in the picture and in the meta
image alike. Where two land sides meet and only the diagonal neighbour is water, the rim turns the
corner, so that the rims of the neighbours join without a gap. The scenery changes only the
pictures: two descriptions listing the same kinds in the same order give the same meta image.

usage: make_tileset.py SOURCE.tiles SHEET.png TILESET.tsx METAINFO.png
"""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import fail, main_guard, publish, run, temp_path  # noqa: E402

TILE = 64
COLUMNS = 16
MARGIN = 1
SPACING = 2
CORNER = 16
RIM = 5
META_GRID = 32
META_SIZE = META_GRID * TILE

# The exact colours the game decodes, in the order of its ground types.
GROUND_TYPES = ["none", "deadly", "floor", "ice", "no_steer", "fast", "reversed"]
META_COLOURS = [(0, 0, 0, 0), (255, 174, 201, 255), (181, 230, 29, 255), (153, 217, 234, 255),
                (195, 195, 195, 255), (0, 162, 232, 255), (163, 73, 164, 255)]

# Sides that touch water, as bits of a tile's variant number.
NORTH, EAST, SOUTH, WEST = 1, 2, 4, 8
SIDE_NAMES = [(NORTH, "n"), (EAST, "e"), (SOUTH, "s"), (WEST, "w")]
# Corners whose diagonal neighbour alone is water, with the two sides each lies between.
NE, SE, SW, NW = 1, 2, 4, 8
CORNER_SIDES = [(NE, "ne", NORTH, EAST), (SE, "se", SOUTH, EAST), (SW, "sw", SOUTH, WEST),
                (NW, "nw", NORTH, WEST)]

# Each scenery draws the same kinds of ground in its own palette: a base colour and a pattern that
# tells the kind apart without colour vision (dots or sparkles on snow, streaks on plain ice, bolts on
# fast ice, crosses where the stick does nothing, opposed arrows where it is reversed, rings or cracks
# on crust). The water is dark and everything safe is light, so that a glance tells them apart.
SCENERIES = {
    # The arctic night: navy water, blue ice, white snow.
    "night": {
        "water": ("#0F2B4C", "<path d='M10 20q7-6 14 0t14 0M30 48q7-6 14 0t14 0' fill='none' "
                             "stroke='#1A416D' stroke-width='3' stroke-linecap='round'/>"),
        "snow": ("#F6FAFE", "<g fill='#DCE8F5'><circle cx='14' cy='18' r='2.5'/>"
                            "<circle cx='46' cy='40' r='3'/><circle cx='24' cy='50' r='1.8'/>"
                            "<circle cx='50' cy='14' r='1.6'/></g>"),
        "ice": ("#A5E3F7", "<path d='M14 34l20-20M24 38l10-10M34 54l16-16M44 54l6-6' "
                           "stroke='#DDF6FE' stroke-width='4' stroke-linecap='round'/>"),
        "locked": ("#B7C1CE", "<path d='M11 11l10 10M21 11L11 21M43 11l10 10M53 11L43 21"
                              "M11 43l10 10M21 43L11 53M43 43l10 10M53 43L43 53' stroke='#9AA6B6' "
                              "stroke-width='3' stroke-linecap='round'/>"),
        "fast": ("#3AA6F2", "<path d='M36 12L22 34h10l-4 16 14-22H32z' fill='#8FD3FF'/>"),
        "reversed": ("#B48CF2", "<path d='M18 25h26l-7-7M46 39H20l7 7' fill='none' stroke='#DECBFF' "
                                "stroke-width='4' stroke-linecap='round' stroke-linejoin='round'/>"),
        "crust": ("#E6DDCB", "<g fill='none' stroke='#CDBFA3' stroke-width='2.5'>"
                             "<circle cx='16' cy='16' r='5'/><circle cx='48' cy='48' r='5'/>"
                             "<circle cx='48' cy='16' r='2'/><circle cx='16' cy='48' r='2'/></g>"),
    },
    # The glacier at dusk: plum water under a violet sky, cream snow with sparkles, mint ice split
    # into facets, teal fast ice, mauve stone, orchid reversed ice and a sandy crust full of cracks.
    "dusk": {
        "water": ("#2A1740", "<path d='M8 16q5-5 10 0t10 0t10 0M26 44q5-5 10 0t10 0t10 0' fill='none' "
                             "stroke='#452A66' stroke-width='2.5' stroke-linecap='round'/>"
                             "<circle cx='50' cy='24' r='1.5' fill='#5B3C80'/>"
                             "<circle cx='14' cy='54' r='1.5' fill='#5B3C80'/>"),
        "snow": ("#FFF4EA", "<g fill='#F3D9CB'><path d='M16 10l2 6 6 2-6 2-2 6-2-6-6-2 6-2z'/>"
                            "<path d='M46 38l1.5 4.5 4.5 1.5-4.5 1.5-1.5 4.5-1.5-4.5-4.5-1.5 4.5-1.5z'/>"
                            "<circle cx='48' cy='14' r='1.8'/><circle cx='20' cy='50' r='1.8'/></g>"),
        "ice": ("#AEEBDF", "<path d='M10 30l14-14 6 6 12-12M30 56l10-10 6 6 10-10' fill='none' "
                           "stroke='#E3FCF6' stroke-width='3.5' stroke-linecap='round' "
                           "stroke-linejoin='round'/>"),
        "locked": ("#C7BBCB", "<path d='M10 12l10 10M20 12L10 22M44 12l10 10M54 12L44 22"
                              "M27 37l10 10M37 37L27 47' stroke='#A797AD' stroke-width='3.5' "
                              "stroke-linecap='round'/>"),
        "fast": ("#27B4D2", "<path d='M24 8L14 26h8l-3 12 11-17h-8zM46 28L36 46h8l-3 12 11-17h-8z' "
                            "fill='#9FEAF8'/>"),
        "reversed": ("#D58BD6", "<path d='M14 22h28l-7-7M50 42H22l7 7' fill='none' stroke='#F7D7F6' "
                                "stroke-width='4' stroke-linecap='round' stroke-linejoin='round'/>"),
        "crust": ("#EDCC98", "<path d='M6 20l12 4 6 12 14 2M24 36l-6 14M38 38l10-10 10 2M44 6l2 12' "
                             "fill='none' stroke='#CDA466' stroke-width='2.5' stroke-linecap='round' "
                             "stroke-linejoin='round'/>"),
    },
}
DEFAULT_SCENERY = "night"


def read_description(source):
    """The kinds of ground, (pattern name, ground type index), in the tile set's order."""
    return read_tileset(source)[1]


def read_tileset(source):
    """(scenery name, kinds of ground) of a description."""
    scenery, kinds = DEFAULT_SCENERY, []
    try:
        with open(source, encoding="utf-8") as text:
            lines = text.read().splitlines()
    except OSError as error:
        fail(source, f"cannot read: {error.strerror}")
    for number, line in enumerate(lines, 1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        if len(words) != 2:
            fail(source, f"line {number}: expected a pattern name and a ground type")
        name, ground = words
        if name == "scenery":
            if kinds:
                fail(source, f"line {number}: the scenery comes before the kinds of ground")
            if ground not in SCENERIES:
                fail(source, f"line {number}: unknown scenery '{ground}'")
            scenery = ground
            continue
        if name not in SCENERIES[scenery]:
            fail(source, f"line {number}: unknown pattern '{name}'")
        if ground not in GROUND_TYPES:
            fail(source, f"line {number}: unknown ground type '{ground}'")
        kinds.append((name, GROUND_TYPES.index(ground)))
    if sum(1 for _, ground in kinds if ground == 1) != 1:
        fail(source, "exactly one kind must be deadly")
    return scenery, kinds


def corners_allowed(sides):
    """The inner corners a tile can have: those between two land sides."""
    return sum(bit for bit, _, a, b in CORNER_SIDES if not sides & a and not sides & b)


def tile_list(kinds):
    """(pattern, ground type, water sides, water corners) for every tile, in the tile set's order."""
    tiles = []
    for name, ground in kinds:
        if ground == 1:
            tiles.append((name, ground, 0, 0))
            continue
        for sides in range(16):
            for corners in range(16):
                if corners & ~corners_allowed(sides) == 0:
                    tiles.append((name, ground, sides, corners))
    return tiles


def rounded_corners(sides):
    """Corners (x, y of the corner's circle centre) where two water sides meet."""
    corners = []
    for a, b, cx, cy in [(NORTH, WEST, CORNER, CORNER), (NORTH, EAST, TILE - CORNER, CORNER),
                         (SOUTH, WEST, CORNER, TILE - CORNER), (SOUTH, EAST, TILE - CORNER, TILE - CORNER)]:
        if sides & a and sides & b:
            corners.append((cx, cy))
    return corners


def is_water(sides, x, y):
    """Whether pixel (x, y) of a safe tile (top-left origin) lies outside its rounded corners."""
    px, py = x + 0.5, y + 0.5
    for cx, cy in rounded_corners(sides):
        if (px < cx if cx == CORNER else px > cx) and (py < cy if cy == CORNER else py > cy):
            if (px - cx) ** 2 + (py - cy) ** 2 > CORNER ** 2:
                return True
    return False


def water_caps(sides):
    """The water outside the rounded corners, reaching 1 px into the gutter around the cell."""
    c = CORNER
    caps = []
    for cx, cy in rounded_corners(sides):
        ex = -1 if cx == CORNER else TILE + 1
        ey = -1 if cy == CORNER else TILE + 1
        edge_x = 0 if cx == CORNER else TILE
        edge_y = 0 if cy == CORNER else TILE
        sweep = 0 if (cx == CORNER) == (cy == CORNER) else 1
        caps.append(f"M{ex} {ey}H{cx}V{edge_y}A{c} {c} 0 0 {sweep} {edge_x} {cy}H{ex}z")
    return "".join(caps)


def rim_path(sides):
    """The white rim along the water sides, inside the safe area, following the rounded corners."""
    r = RIM / 2
    c = CORNER
    parts = []
    for bit, name in SIDE_NAMES:
        if not sides & bit:
            continue
        if name == "n":
            x0 = c if sides & WEST else -1
            x1 = TILE - c if sides & EAST else TILE + 1
            parts.append(f"M{x0} {r}H{x1}")
        elif name == "s":
            x0 = c if sides & WEST else -1
            x1 = TILE - c if sides & EAST else TILE + 1
            parts.append(f"M{x0} {TILE - r}H{x1}")
        elif name == "w":
            y0 = c if sides & NORTH else -1
            y1 = TILE - c if sides & SOUTH else TILE + 1
            parts.append(f"M{r} {y0}V{y1}")
        else:
            y0 = c if sides & NORTH else -1
            y1 = TILE - c if sides & SOUTH else TILE + 1
            parts.append(f"M{TILE - r} {y0}V{y1}")
    for cx, cy in rounded_corners(sides):
        sx = -1 if cx == CORNER else 1
        sy = -1 if cy == CORNER else 1
        radius = c - r
        parts.append(f"M{cx + sx * radius} {cy}A{radius} {radius} 0 0 {1 if sx == sy else 0} "
                     f"{cx} {cy + sy * radius}")
    return "".join(parts)


def inner_corner_path(corners):
    """A rim square in each inner corner, reaching 1 px into the gutter."""
    parts = []
    for bit, name, _, _ in CORNER_SIDES:
        if corners & bit:
            x = TILE - RIM if "e" in name else -1
            y = -1 if "n" in name else TILE - RIM
            parts.append(f"M{x} {y}h{RIM + 1}v{RIM + 1}h{-(RIM + 1)}z")
    return "".join(parts)


def tile_svg(looks, name, ground, sides, corners):
    """One tile in the scenery's looks, in its own 64 x 64 frame, painted 1 px past the frame on
    every side so that sampling between cells of the sheet finds the tile's own colours."""
    base, pattern = looks[name]
    out = f"<rect x='-1' y='-1' width='{TILE + 2}' height='{TILE + 2}' fill='{base}'/>{pattern}"
    if corners:
        out += f"<path d='{inner_corner_path(corners)}' fill='#fff'/>"
    if ground == 1 or not sides:
        return out
    out += f"<path d='{rim_path(sides)}' fill='none' stroke='#fff' stroke-width='{RIM}'/>"
    caps = water_caps(sides)
    if caps:
        water = looks["water"][0]
        out += f"<path d='{caps}' fill='{water}'/>"
    return out


def sheet_size(count):
    rows = (count + COLUMNS - 1) // COLUMNS
    return (2 * MARGIN + COLUMNS * TILE + (COLUMNS - 1) * SPACING,
            2 * MARGIN + rows * TILE + (rows - 1) * SPACING)


def cell_origin(index):
    return (MARGIN + (index % COLUMNS) * (TILE + SPACING), MARGIN + (index // COLUMNS) * (TILE + SPACING))


def sheet_svg(looks, tiles):
    width, height = sheet_size(len(tiles))
    out = [f"<svg xmlns='http://www.w3.org/2000/svg' width='{width}' height='{height}' "
           f"viewBox='0 0 {width} {height}'>"]
    for index, tile in enumerate(tiles):
        x, y = cell_origin(index)
        out.append(f"<svg x='{x - 1}' y='{y - 1}' width='{TILE + 2}' height='{TILE + 2}' "
                   f"viewBox='-1 -1 {TILE + 2} {TILE + 2}'>{tile_svg(looks, *tile)}</svg>")
    out.append("</svg>")
    return "".join(out)


def png_bytes(width, height, rows):
    """An RGBA PNG from rows of bytes, written with the standard library only."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def meta_rows(tiles):
    """The meta image: meta-tile i at column i mod 32, row i div 32; cells past the last tile are
    deadly, like an empty cell."""
    deadly = bytes(META_COLOURS[1])
    rows = [bytearray(deadly * META_SIZE) for _ in range(META_SIZE)]
    for index, (_, ground, sides, _) in enumerate(tiles):
        ox, oy = (index % META_GRID) * TILE, (index // META_GRID) * TILE
        colour = bytes(META_COLOURS[ground])
        for y in range(TILE):
            row = rows[oy + y]
            for x in range(TILE):
                value = deadly if ground != 1 and is_water(sides, x, y) else colour
                row[(ox + x) * 4:(ox + x) * 4 + 4] = value
    return [bytes(row) for row in rows]


def sides_text(sides):
    return "".join(letter for bit, letter in SIDE_NAMES if sides & bit)


def corners_text(corners):
    return " ".join(name for bit, name, _, _ in CORNER_SIDES if corners & bit)


def wang_id(sides, corners):
    """Terrain colours clockwise from the top edge: 1 for land, 2 for water. A corner is water when
    either side beside it is, or its diagonal neighbour."""
    values = []
    for side, corner in [(NORTH, NE), (EAST, SE), (SOUTH, SW), (WEST, NW)]:
        values.append(2 if sides & side else 1)
        _, _, a, b = next(entry for entry in CORNER_SIDES if entry[0] == corner)
        values.append(2 if sides & a or sides & b or corners & corner else 1)
    return ",".join(str(v) for v in values)


def tsx_text(tiles, sheet_name, kinds, looks):
    width, height = sheet_size(len(tiles))
    name = os.path.splitext(sheet_name)[0]
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<tileset version="1.10" name="{name}" tilewidth="{TILE}" tileheight="{TILE}" '
           f'spacing="{SPACING}" margin="{MARGIN}" tilecount="{len(tiles)}" columns="{COLUMNS}">',
           f' <image source="{sheet_name}" width="{width}" height="{height}"/>']
    for index, (pattern, ground, sides, corners) in enumerate(tiles):
        out.append(f' <tile id="{index}">')
        out.append('  <properties>')
        out.append(f'   <property name="ground" value="{GROUND_TYPES[ground]}"/>')
        out.append(f'   <property name="look" value="{pattern}"/>')
        out.append(f'   <property name="water_sides" value="{sides_text(sides)}"/>')
        out.append(f'   <property name="water_corners" value="{corners_text(corners)}"/>')
        out.append('  </properties>')
        out.append(' </tile>')
    # One terrain set per safe kind lets the map editor pick the rim variants by itself.
    water = next(index for index, tile in enumerate(tiles) if tile[1] == 1)
    water_colour = looks["water"][0].lower()
    out.append(' <wangsets>')
    for pattern, ground in kinds:
        if ground == 1:
            continue
        first = next(index for index, tile in enumerate(tiles) if tile[0] == pattern)
        out.append(f'  <wangset name="{pattern} shore" type="mixed" tile="{first}">')
        out.append(f'   <wangcolor name="{pattern}" color="#ffffff" tile="{first}" probability="1"/>')
        out.append(f'   <wangcolor name="water" color="{water_colour}" tile="{water}" probability="1"/>')
        for index, tile in enumerate(tiles):
            if tile[0] == pattern:
                out.append(f'   <wangtile tileid="{index}" wangid="{wang_id(tile[2], tile[3])}"/>')
        out.append('  </wangset>')
    out.append(' </wangsets>')
    out.append('</tileset>')
    return "\n".join(out) + "\n"


def main():
    source, sheet, tsx, meta = sys.argv[1:5]
    scenery, kinds = read_tileset(source)
    looks = SCENERIES[scenery]
    tiles = tile_list(kinds)
    if len(tiles) > META_GRID * META_GRID:
        fail(source, f"{len(tiles)} tiles do not fit the meta image's {META_GRID * META_GRID}")
    svg = temp_path(sheet, ".svg")
    scratch = temp_path(sheet, ".png")
    try:
        with open(svg, "w", encoding="utf-8") as out:
            out.write(sheet_svg(looks, tiles))
        run(source, ["rsvg-convert", "--format", "png", "--output", scratch, svg], "rsvg-convert")
        publish(source, scratch, sheet)
    finally:
        for path in (svg, scratch):
            if os.path.exists(path):
                os.remove(path)
    scratch = temp_path(tsx, ".tsx")
    with open(scratch, "w", encoding="utf-8") as out:
        out.write(tsx_text(tiles, os.path.basename(sheet), kinds, looks))
    publish(source, scratch, tsx)
    scratch = temp_path(meta, ".png")
    with open(scratch, "wb") as out:
        out.write(png_bytes(META_SIZE, META_SIZE, meta_rows(tiles)))
    publish(source, scratch, meta)


if __name__ == "__main__":
    main_guard(main)
