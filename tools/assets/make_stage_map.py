#!/usr/bin/env python3
"""Builds a stage's tile map (Tiled's TMX) from a short text description, so that a stage is drawn
as a picture of characters and never as a list of tile numbers.

A description (`.stage`) holds, in this order:

    tileset background/adventure/aa_bg_64x64.tiles     the tile set, as a path below assets/
    ground                                             one character a cell, top row first:
    ~~~~~~~~~~~~~~~~~~~~                                 ~ water   . snow   i ice   x locked
    ~......iiiii.......~                                 f fast    r reversed   c crust
    ...
    end
    start_point 2,5                                    objects: a name, then points, then
    fixed_portal 1,6 2,6 res_type=1                    properties as key=value
    moving_enemy 9,8 15,8 speed_weight=0.6 "weapon_period=2, 1"

A point "c,r" is the centre of the cell in column c and row r (both from 0, rows from the top);
fractions move within the cell. Whole numbers become int properties, numbers with a point float
properties, anything else text; `width` and `height` are the object's own size instead (an area,
such as a floor plate), and its first point is then the area's bottom-left corner. Every safe cell gets the tile variant whose rim matches the water
around it (outside the map counts as water), so the rims of neighbouring tiles join.

usage: make_stage_map.py SOURCE.stage MAP.tmx ASSETS_DIR
"""

import os
import re
import shlex
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import fail, main_guard, publish, temp_path  # noqa: E402
from make_tileset import (CORNER_SIDES, EAST, NORTH, SOUTH, TILE, WEST, read_description,  # noqa: E402
                          tile_list)

LOOK_OF = {"~": "water", ".": "snow", "i": "ice", "x": "locked", "f": "fast", "r": "reversed", "c": "crust"}
# Objects whose records are read from a polyline, whatever the number of their points.
PATH_OBJECTS = {"patrol_enemy", "moving_enemy", "fixed_portal", "jump_point", "weapon_enemy", "laser_enemy"}
OBJECT_NAMES = {"start_point", "clear_point", "item", "fixed_portal", "jump_point", "patrol_enemy",
                "moving_enemy", "fixed_enemy", "weapon_enemy", "button", "laser_enemy", "neutral_object"}
NUMBER_INT = re.compile(r"^-?\d+$")
NUMBER_FLOAT = re.compile(r"^-?\d+\.\d*$")


def read_stage(source):
    try:
        with open(source, encoding="utf-8") as text:
            lines = text.read().splitlines()
    except OSError as error:
        fail(source, f"cannot read: {error.strerror}")
    tileset, ground, objects = None, [], []
    section = "head"
    for number, raw in enumerate(lines, 1):
        line = raw if section == "ground" else raw.split("#", 1)[0]
        words = line.split()
        if section == "ground":
            if words == ["end"]:
                section = "objects"
            elif words:
                ground.append((number, words[0]))
            continue
        if not words:
            continue
        if section == "head" and words[0] == "tileset" and len(words) == 2:
            tileset = words[1]
        elif section == "head" and words == ["ground"]:
            section = "ground"
        elif section == "objects":
            objects.append((number, line))
        else:
            fail(source, f"line {number}: expected 'tileset PATH' and then 'ground'")
    if tileset is None or not ground:
        fail(source, "needs a tileset line and a ground block")
    if section != "objects":
        fail(source, "the ground block has no 'end'")
    return tileset, ground, objects


def check_ground(source, ground):
    width = len(ground[0][1])
    for number, row in ground:
        if len(row) != width:
            fail(source, f"line {number}: {len(row)} cells where the first row has {width}")
        for char in row:
            if char not in LOOK_OF:
                fail(source, f"line {number}: unknown ground character '{char}'")
    return width, len(ground)


def gid_table(source, tiles_path):
    kinds = read_description(tiles_path)
    gids = {}
    for index, (name, ground, sides, corners) in enumerate(tile_list(kinds)):
        gids[(name, sides, corners)] = index + 1
    looks = {name for name, _ in kinds}
    water = [name for name, ground in kinds if ground == 1]
    if water != ["water"]:
        fail(source, "the tile set's deadly kind must be the water look")
    return gids, looks


def tile_gid(source, cells, column, row, gids):
    rows, columns = len(cells), len(cells[0])

    def water(c, r):
        return not (0 <= c < columns and 0 <= r < rows) or cells[r][c] == "~"

    look = LOOK_OF[cells[row][column]]
    if look == "water":
        return gids[("water", 0, 0)]
    sides = 0
    for bit, dc, dr in ((NORTH, 0, -1), (EAST, 1, 0), (SOUTH, 0, 1), (WEST, -1, 0)):
        if water(column + dc, row + dr):
            sides |= bit
    corners = 0
    for bit, _, a, b in CORNER_SIDES:
        dc = 1 if b == EAST else -1
        dr = -1 if a == NORTH else 1
        if not sides & a and not sides & b and water(column + dc, row + dr):
            corners |= bit
    key = (look, sides, corners)
    if key not in gids:
        fail(source, f"the tile set has no {look} tile for cell {column},{row}")
    return gids[key]


def parse_point(source, number, text):
    try:
        c, r = (float(part) for part in text.split(","))
    except ValueError:
        fail(source, f"line {number}: '{text}' is not a point 'column,row'")
    return (c + 0.5) * TILE, (r + 0.5) * TILE


def property_xml(key, value):
    kind = "int" if NUMBER_INT.match(value) else "float" if NUMBER_FLOAT.match(value) else None
    quoted = value.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;")
    kind_text = f' type="{kind}"' if kind else ""
    return f'    <property name="{key}"{kind_text} value="{quoted}"/>'


def object_xml(source, number, line, ident, map_size):
    try:
        words = shlex.split(line)
    except ValueError as error:
        fail(source, f"line {number}: {error}")
    name, rest = words[0], words[1:]
    if name not in OBJECT_NAMES:
        fail(source, f"line {number}: unknown object '{name}'")
    points = [parse_point(source, number, w) for w in rest if "=" not in w]
    props = [w.split("=", 1) for w in rest if "=" in w]
    if not points:
        fail(source, f"line {number}: '{name}' needs a point")
    for x, y in points:
        if not (0 <= x <= map_size[0] and 0 <= y <= map_size[1]):
            fail(source, f"line {number}: a point of '{name}' lies outside the map")
    x0, y0 = points[0]
    size = {key: value for key, value in props if key in ("width", "height")}
    props = [(key, value) for key, value in props if key not in size]
    if size:
        # An object with an area: its first point is the area's bottom-left corner, and the map
        # holds the area as the object's own size.
        try:
            width, height = (float(size.get(key, "0")) for key in ("width", "height"))
        except ValueError:
            fail(source, f"line {number}: width and height must be numbers")
        out = [f'  <object id="{ident}" name="{name}" x="{x0:g}" y="{y0 - height:g}" '
               f'width="{width:g}" height="{height:g}">']
    else:
        out = [f'  <object id="{ident}" name="{name}" x="{x0:g}" y="{y0:g}">']
    if props:
        out.append("   <properties>")
        out.extend(" " + property_xml(key, value) for key, value in props)
        out.append("   </properties>")
    if name in PATH_OBJECTS or len(points) > 1:
        offsets = " ".join(f"{x - x0:g},{y - y0:g}" for x, y in points)
        out.append(f'   <polyline points="{offsets}"/>')
    out.append("  </object>")
    return out


def tmx_text(source, stage_path, tileset_rel, assets_dir, cells, objects):
    tiles_path = os.path.join(assets_dir, tileset_rel)
    gids, looks = gid_table(source, tiles_path)
    for row in cells:
        for char in row:
            if LOOK_OF[char] not in looks:
                fail(source, f"the tile set has no '{LOOK_OF[char]}' look")
    columns, rows = len(cells[0]), len(cells)
    # The map names its tile set by the Tiled file the tile-set build writes beside the sheet.
    stage_dir = os.path.dirname(os.path.relpath(stage_path, assets_dir))
    tsx_rel = os.path.relpath(os.path.splitext(tileset_rel)[0] + ".tsx", stage_dir or ".")
    data = ",\n".join(",".join(str(tile_gid(source, cells, c, r, gids)) for c in range(columns))
                      for r in range(rows))
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- Built from {os.path.basename(stage_path)}; edit that file, not this one. -->',
           f'<map version="1.10" orientation="orthogonal" renderorder="right-down" width="{columns}" '
           f'height="{rows}" tilewidth="{TILE}" tileheight="{TILE}" infinite="0">',
           f' <tileset firstgid="1" source="{tsx_rel}"/>',
           f' <layer name="background" width="{columns}" height="{rows}">',
           f'  <data encoding="csv">\n{data}\n</data>',
           ' </layer>',
           ' <objectgroup name="object">']
    for ident, (number, line) in enumerate(objects, 1):
        out.extend(object_xml(source, number, line, ident, (columns * TILE, rows * TILE)))
    out += [' </objectgroup>', '</map>', '']
    return "\n".join(out)


def main():
    source, output, assets_dir = sys.argv[1:4]
    tileset, ground, objects = read_stage(source)
    check_ground(source, ground)
    cells = [row for _, row in ground]
    text = tmx_text(source, source, tileset, assets_dir, cells, objects)
    scratch = temp_path(output, ".tmx")
    with open(scratch, "w", encoding="utf-8") as out:
        out.write(text)
    publish(source, scratch, output)


if __name__ == "__main__":
    main_guard(main)
