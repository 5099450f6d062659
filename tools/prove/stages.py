"""The stages a route can be proven on: each row of the dungeon table with what its map source says of
it (its items, the kinds of ground and objects it puts in play) and the tutorial that starts on entering
it. The route itself is read and played by the driver's step route (docs/routes.md).
"""

import os
import sys
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "assets"))
from make_stage_map import read_stage  # noqa: E402


class Stage:
    """One row of the dungeon table with what its map source says of it."""

    def __init__(self, key, row, assets_dir):
        self.key = key
        self.title = row.get("title", key)
        self.difficulty = int(row.get("difficulty", "0"))
        self.chapter = int(row.get("chapterNo", "1"))
        self.number = int(row.get("stageNo", "1"))
        # A tutorial stage (game mode 1) has no stars: its route must finish the tutorial that starts
        # on entering it.
        self.tutorial = row.get("gameMode", "0") == "1"
        self.tutorial_key = stage_tutorial(assets_dir, key) if self.tutorial else None
        self.time_limit = int(row.get("timeLimit", "0"))
        self.score_goal = int(row.get("scoreGoal", "0"))
        self.score_star2 = int(row.get("scoreStar2", "0"))
        self.source = os.path.join(assets_dir, "background", row["map"] + ".stage")
        tileset, ground, objects = read_stage(self.source)
        self.items = {0: 0, 1: 0, 2: 0}
        # The kinds of things the stage puts in play: its difficulty (and with it the player's limits),
        # its tile set, each kind of ground and each kind of object (with its res_type where it has one).
        self.features = {("difficulty", self.difficulty), ("tileset", tileset)}
        self.features |= {("ground", cell) for _, row in ground for cell in row if cell != "~"}
        for _, line in objects:
            words = line.split()
            if words:
                kind = next((w for w in words if w.startswith("res_type=")), "")
                self.features.add(("object", words[0], kind))
            if words and words[0] == "item":
                kind = next((int(w.split("=")[1]) for w in words if w.startswith("res_type=")), 0)
                self.items[kind] = self.items.get(kind, 0) + 1


def stage_tutorial(assets_dir, stage_key):
    """The key of the tutorial that starts on entering the stage (start condition 5 with the stage's
    key), or None."""
    path = os.path.join(assets_dir, "data", "data_tutorial_flow.xml")
    seen = set()
    for entry in ElementTree.parse(path).getroot().iter("DataTutorialFlow"):
        values = {prop.tag: prop.get("value") for prop in entry}
        key = int(values.get("Key", "0"))
        if key in seen:
            continue
        seen.add(key)
        if values.get("StartCond") == "5" and values.get("StartArg") == stage_key:
            return key
    return None


def read_table(assets_dir):
    """The rows of the dungeon table by key, each a dict of its properties and "map"."""
    path = os.path.join(assets_dir, "data", "data_dungeon.xml")
    stages = {}
    for entry in ElementTree.parse(path).getroot().iter("dungeonList"):
        row = {}
        dungeon = entry.find("DataDungeon")
        for prop in dungeon if dungeon is not None else []:
            if prop.tag == "stageList":
                row["map"] = prop.get("value_0", "")
            elif prop.get("value") is not None:
                row[prop.tag] = prop.get("value")
        if row.get("map") and row.get("gameMode", "0") in ("0", "1"):
            stages[entry.get("key")] = Stage(entry.get("key"), row, assets_dir)
    return stages
