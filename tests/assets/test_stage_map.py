"""Checks of the stage map builder: each safe cell gets the tile whose rim matches the water around
it, objects land on the centres of their cells with their paths as offsets, and broken descriptions
fail naming the source and the line."""

import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TOOLS = os.path.join(ROOT, "tools", "assets")
ASSETS = os.path.join(ROOT, "assets")

sys.path.insert(0, TOOLS)
from make_tileset import EAST, NORTH, SE, SOUTH, WEST, read_description, tile_list  # noqa: E402

STAGE = """# a small test stage
tileset background/adventure/aa_bg_64x64.tiles
ground
~~~~~~
~...i~
~....~
~..~.~
~....~
~~~~~~
end
start_point 1,1
item 2,2 res_type=0
moving_enemy 1,4 3,4 speed_weight=0.5 "weapon_period=2, 1"
"""


def build(text):
    """Runs the builder on a description placed below assets/ as a stage would be."""
    folder = tempfile.mkdtemp(dir=os.path.join(ASSETS, "background"), prefix=".test_")
    source = os.path.join(folder, "stage.stage")
    with open(source, "w", encoding="utf-8") as out:
        out.write(text)
    output = os.path.join(tempfile.mkdtemp(), "stage.tmx")
    done = subprocess.run([sys.executable, os.path.join(TOOLS, "make_stage_map.py"), source, output, ASSETS],
                          capture_output=True, text=True)
    os.remove(source)
    os.rmdir(folder)
    return done, source, output


class StageMapTest(unittest.TestCase):
    def test_rims_follow_the_water_around_each_cell(self):
        done, _, output = build(STAGE)
        self.assertEqual(done.returncode, 0, done.stderr)
        root = ElementTree.parse(output).getroot()
        self.assertEqual(root.find("tileset").get("source"), "../adventure/aa_bg_64x64.tsx")
        gids = [[int(g) for g in line.strip(",").split(",")]
                for line in root.find("layer/data").text.strip().splitlines()]
        tiles = tile_list(read_description(os.path.join(ASSETS, "background/adventure/aa_bg_64x64.tiles")))

        def tile(column, row):
            return tiles[gids[row][column] - 1]

        self.assertEqual(tile(0, 0)[0], "water")
        self.assertEqual(tile(3, 3)[0], "water")
        self.assertEqual(tile(1, 1), ("snow", 2, NORTH | WEST, 0))
        # Ice counts as land for the snow beside it; only water makes a rim.
        self.assertEqual(tile(4, 1), ("ice", 3, NORTH | EAST, 0))
        self.assertEqual(tile(3, 1), ("snow", 2, NORTH, 0))
        self.assertEqual(tile(3, 2), ("snow", 2, SOUTH, 0))
        # Land on every side and water only at the south-east diagonal: the rim turns the corner.
        self.assertEqual(tile(2, 2), ("snow", 2, 0, SE))

    def test_objects_sit_on_cell_centres_with_paths_as_offsets(self):
        done, _, output = build(STAGE)
        self.assertEqual(done.returncode, 0, done.stderr)
        objects = ElementTree.parse(output).getroot().findall("objectgroup/object")
        self.assertEqual([o.get("name") for o in objects], ["start_point", "item", "moving_enemy"])
        self.assertEqual((objects[0].get("x"), objects[0].get("y")), ("96", "96"))
        self.assertIsNone(objects[0].find("polyline"))
        enemy = objects[2]
        self.assertEqual((enemy.get("x"), enemy.get("y")), ("96", "288"))
        self.assertEqual(enemy.find("polyline").get("points"), "0,0 128,0")
        props = {p.get("name"): (p.get("type"), p.get("value")) for p in enemy.findall("properties/property")}
        self.assertEqual(props, {"speed_weight": ("float", "0.5"), "weapon_period": (None, "2, 1")})
        item = {p.get("name"): p.get("type") for p in objects[1].findall("properties/property")}
        self.assertEqual(item, {"res_type": "int"})

    def test_broken_descriptions_fail_naming_the_source(self):
        ground = "tileset background/adventure/aa_bg_64x64.tiles\nground\n~~~\n~.~\n~~~\nend\n"
        cases = [
            (ground.replace("~.~", "~.~~"), "line 4: 4 cells where the first row has 3"),
            (ground.replace("~.~", "~?~"), "line 4: unknown ground character '?'"),
            (ground + "portal 1,1\n", "line 7: unknown object 'portal'"),
            (ground + "item 5,1\n", "line 7: a point of 'item' lies outside the map"),
            (ground + "item\n", "line 7: 'item' needs a point"),
            (ground.replace("end\n", ""), "the ground block has no 'end'"),
            ("ground\n~\nend\n", "needs a tileset line and a ground block"),
        ]
        for text, message in cases:
            with self.subTest(message=message):
                done, source, output = build(text)
                self.assertEqual(done.returncode, 1)
                self.assertIn(source, done.stderr)
                self.assertIn(message, done.stderr)
                self.assertFalse(os.path.exists(output))


if __name__ == "__main__":
    unittest.main()
