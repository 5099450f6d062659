"""Checks of the stage tile sets: the meta-info image holds only the game's seven colours, every
tile's meta colour is the ground type its tile-set entry declares, and what looks like water is
deadly while what looks like ground is safe. Every chapter's set gives the same meta image, since the
game reads one for all stages."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TOOLS = os.path.join(ROOT, "tools", "assets")
ADVENTURE = os.path.join(ROOT, "assets", "background", "adventure")

COLOURS = {"none": (0, 0, 0, 0), "deadly": (255, 174, 201, 255), "floor": (181, 230, 29, 255),
           "ice": (153, 217, 234, 255), "no_steer": (195, 195, 195, 255), "fast": (0, 162, 232, 255),
           "reversed": (163, 73, 164, 255)}


def build_tileset(source, folder):
    """Runs the tile-set build into folder; (sheet, tsx, meta) paths."""
    stem = os.path.splitext(os.path.basename(source))[0]
    out = [os.path.join(folder, stem + suffix) for suffix in (".png", ".tsx", "_metainfo.png")]
    done = subprocess.run([sys.executable, os.path.join(TOOLS, "make_tileset.py"), source, *out],
                          capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    return out


def read_png(path):
    """(width, height, rows of RGBA tuples) of an 8-bit RGBA or RGB PNG."""
    with open(path, "rb") as png:
        data = png.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    assert depth == 8 and colour in (2, 6), (path, depth, colour)
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        previous = line
        rows.append([tuple(line[x * channels:x * channels + channels]) + ((255,) if channels == 3 else ())
                     for x in range(width)])
    return width, height, rows


class TileSetTest(unittest.TestCase):
    SOURCE = os.path.join(ADVENTURE, "aa_bg_64x64.tiles")

    @classmethod
    def setUpClass(cls):
        cls.sheet, cls.tsx, cls.meta = build_tileset(cls.SOURCE, tempfile.mkdtemp())
        cls.tileset = ElementTree.parse(cls.tsx).getroot()
        cls.meta_size = read_png(cls.meta)
        cls.sheet_size = read_png(cls.sheet)

    def tiles(self):
        for tile in self.tileset.iter("tile"):
            props = {p.get("name"): p.get("value") for p in tile.iter("property")}
            yield int(tile.get("id")), props

    def meta_tile(self, index):
        _, _, rows = self.meta_size
        ox, oy = (index % 32) * 64, (index // 32) * 64
        return [row[ox:ox + 64] for row in rows[oy:oy + 64]]

    def sheet_tile(self, index):
        _, _, rows = self.sheet_size
        columns = int(self.tileset.get("columns"))
        margin, spacing = int(self.tileset.get("margin")), int(self.tileset.get("spacing"))
        ox = margin + (index % columns) * (64 + spacing)
        oy = margin + (index // columns) * (64 + spacing)
        return [row[ox:ox + 64] for row in rows[oy:oy + 64]]

    def test_meta_image_has_the_size_and_only_the_seven_colours(self):
        width, height, rows = self.meta_size
        self.assertEqual((width, height), (2048, 2048))
        used = {pixel for row in rows for pixel in row}
        self.assertLessEqual(used, set(COLOURS.values()))

    def test_every_ground_type_has_tiles_and_sheet_matches_the_description(self):
        declared = [props["ground"] for _, props in self.tiles()]
        self.assertEqual(set(declared), set(COLOURS))
        self.assertEqual(int(self.tileset.get("tilecount")), len(declared))
        image = self.tileset.find("image")
        self.assertEqual((int(image.get("width")), int(image.get("height"))), self.sheet_size[:2])

    def test_each_tile_meta_is_its_declared_type_and_looks_like_it(self):
        deadly = COLOURS["deadly"]
        for index, props in self.tiles():
            with self.subTest(tile=index, ground=props["ground"], sides=props["water_sides"]):
                meta = self.meta_tile(index)
                own = COLOURS[props["ground"]]
                self.assertEqual(meta[32][32], own)
                self.assertLessEqual({p for row in meta for p in row}, {own, deadly})
                picture = self.sheet_tile(index)
                sides = props["water_sides"]
                if props["ground"] != "deadly":
                    # The rim sits inside the safe side of every edge that meets water.
                    edge = {"n": picture[0][32], "s": picture[63][32], "w": picture[32][0], "e": picture[32][63]}
                    for side, pixel in edge.items():
                        if side in sides:
                            self.assertEqual(pixel[:3], (255, 255, 255), side)
                    corner = {"ne": picture[0][63], "se": picture[63][63], "sw": picture[63][0], "nw": picture[0][0]}
                    for name in props["water_corners"].split():
                        self.assertEqual(corner[name][:3], (255, 255, 255), name)
                uniform = len({p for row in meta for p in row}) == 1
                for y in range(64):
                    for x in range(64):
                        near_edge = not uniform and any(meta[j][i] != meta[y][x] for j in range(max(0, y - 1), min(64, y + 2))
                                        for i in range(max(0, x - 1), min(64, x + 2)))
                        if near_edge:
                            continue
                        r, g, b, a = picture[y][x]
                        dark = 0.3 * r + 0.59 * g + 0.11 * b < 90
                        self.assertEqual(a, 255)
                        self.assertEqual(dark, meta[y][x] == deadly, (x, y, picture[y][x]))

    def test_unused_meta_tiles_are_deadly(self):
        count = int(self.tileset.get("tilecount"))
        self.assertEqual({p for row in self.meta_tile(count) for p in row}, {COLOURS["deadly"]})
        self.assertEqual({p for row in self.meta_tile(1023) for p in row}, {COLOURS["deadly"]})

    def test_broken_description_fails_naming_file_and_line(self):
        folder = tempfile.mkdtemp()
        source = os.path.join(folder, "bad.tiles")
        with open(source, "w", encoding="utf-8") as out:
            out.write("water deadly\nsnow flor\n")
        out = [os.path.join(folder, name) for name in ("a.png", "a.tsx", "a_metainfo.png")]
        done = subprocess.run([sys.executable, os.path.join(TOOLS, "make_tileset.py"), source, *out],
                              capture_output=True, text=True)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("bad.tiles: line 2: unknown ground type 'flor'", done.stderr)


class SecondChapterTileSetTest(TileSetTest):
    SOURCE = os.path.join(ADVENTURE, "aa_bg_02_64x64.tiles")

    def test_meta_image_is_the_first_chapters(self):
        _, _, first = build_tileset(TileSetTest.SOURCE, tempfile.mkdtemp())
        with open(first, "rb") as a, open(self.meta, "rb") as b:
            self.assertEqual(a.read(), b.read())

    def test_pictures_differ_from_the_first_chapters(self):
        first, _, _ = build_tileset(TileSetTest.SOURCE, tempfile.mkdtemp())
        _, _, rows = read_png(first)
        _, _, own = self.sheet_size
        # The deadly tile and a snow tile without water: other colours, not the same scenery.
        for x, y in ((33, 33), (99, 33)):
            self.assertNotEqual(rows[y][x], own[y][x], (x, y))


class EffectSheetTest(unittest.TestCase):
    def test_sheets_have_their_grid_and_end_on_an_empty_frame(self):
        folder = os.path.join(ROOT, "assets", "sprite", "sprite_animation")
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".fxsheet"):
                continue
            with self.subTest(sheet=name):
                with open(os.path.join(folder, name), encoding="utf-8") as text:
                    _, rows, columns, frames, _ = text.read().split()
                rows, columns, frames = int(rows), int(columns), int(frames)
                output = os.path.join(tempfile.mkdtemp(), "sheet.png")
                done = subprocess.run([sys.executable, os.path.join(TOOLS, "make_fx_sheet.py"),
                                       os.path.join(folder, name), output], capture_output=True, text=True)
                self.assertEqual(done.returncode, 0, done.stderr)
                with open(output, "rb") as png:
                    size = struct.unpack(">II", png.read(24)[16:24])
                self.assertEqual(size, (columns * 256, rows * 256))
                if name not in ("EnergyField1.fxsheet", "SmokeFX9.fxsheet"):
                    continue  # decoding every sheet in pure Python is slow; these two play once
                width, height, pixels = read_png(output)

                def alpha_of(k):
                    x, y = (k % columns) * 256, (k // columns) * 256
                    return max(p[3] for row in pixels[y:y + 256:4] for p in row[x:x + 256:4])
                self.assertGreater(alpha_of(0), 0)
                self.assertEqual(alpha_of(frames - 1), 0)


if __name__ == "__main__":
    unittest.main()
