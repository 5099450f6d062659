"""A stored route: what a player does over one stage, step by step, and the driver script that plays
it with a human's limits. docs/routes.md describes the format and the limits.

A route is read against the stage it belongs to (its row of the dungeon table and its map source),
since its places are cells of that map and its limits depend on the stage's difficulty.
"""

import math
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "assets"))
from make_stage_map import read_stage  # noqa: E402

FPS = 60
CELL = 64
# How late the stand-in player reacts, by difficulty: 0 and 1 are the easier two.
REACTION_MS = {0: 150, 1: 150, 2: 80, 3: 80}
POINTERS = {0: 1, 1: 1, 2: 2, 3: 2}
# How far a steer drags the finger from where it went down, in design units: past the stick's
# radius, so that the ball rests on its rim as a thumb's would.
STEER_REACH = 120
DESIGN_WIDTH, DESIGN_HEIGHT = 1280, 720
COMPASS = {"e": 0, "ne": 45, "n": 90, "nw": 135, "w": 180, "sw": 225, "s": 270, "se": 315}
SPELL_KEYS = {"S", "W", "E", "Q", "s", "w", "e", "q"}
POINT = re.compile(r"^(-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?)$")
# A node of a screen, named as the driver names it: letters, digits and underscores, parent/child.
NODE = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(?:/[A-Za-z_][A-Za-z0-9_]*)*$")


class RouteError(Exception):
    """A route that cannot be played: the message names the file and line."""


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
        self.rows = len(ground)
        self.items = {0: 0, 1: 0, 2: 0}
        self.start = None
        # The kinds of things the stage puts in play: its difficulty (and with it the player's limits),
        # its tile set, each kind of ground and each kind of object (with its res_type where it has one).
        self.features = {("difficulty", self.difficulty), ("tileset", tileset)}
        self.features |= {("ground", cell) for _, row in ground for cell in row if cell != "~"}
        for _, line in objects:
            words = line.split()
            if words:
                kind = next((w for w in words if w.startswith("res_type=")), "")
                self.features.add(("object", words[0], kind))
            if words and words[0] == "start_point" and len(words) > 1 and POINT.match(words[1]):
                match = POINT.match(words[1])
                self.start = self.pixel(float(match.group(1)), float(match.group(2)))
            if words and words[0] == "item":
                kind = next((int(w.split("=")[1]) for w in words if w.startswith("res_type=")), 0)
                self.items[kind] = self.items.get(kind, 0) + 1

    def reaction_frames(self):
        return math.ceil(REACTION_MS.get(self.difficulty, 150) * FPS / 1000)

    def pixel(self, column, row):
        """The map pixel (y up) of a cell point written as in the stage sources."""
        return (column + 0.5) * CELL, (self.rows - row - 0.5) * CELL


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


class Step:
    def __init__(self, line, trigger, action):
        self.line = line
        # ("start",), ("after", frames), ("at", x, y, distance), ("on", node), ("sees", node)
        self.trigger = trigger
        self.action = action  # ("down", pointer, x, y), ("steer", pointer, degrees), ...


def _number(text, what, where):
    try:
        value = float(text)
    except ValueError:
        raise RouteError(f"{where}: {what} must be a number, not '{text}'") from None
    if not math.isfinite(value):
        raise RouteError(f"{where}: {what} must be a number, not '{text}'")
    return value


def _pointer(words, takes, where, pointers):
    """Takes the pointer number off the front of words when there is one more word than the action
    takes; pointer 0 otherwise."""
    pointer = 0
    if len(words) == takes + 1:
        if not re.fullmatch(r"\d+", words[0]):
            raise RouteError(f"{where}: a pointer is a number from 0, not '{words[0]}'")
        pointer = int(words.pop(0))
    if pointer >= pointers:
        raise RouteError(f"{where}: pointer {pointer}: this difficulty allows {pointers} pointer(s), 0 to "
                         f"{pointers - 1}")
    return pointer


def _trigger(words, where, stage, reaction):
    kind = words.pop(0) if words else ""
    if kind == "start":
        return ("start",)
    if kind == "after":
        if not words:
            raise RouteError(f"{where}: 'after' needs the seconds")
        seconds = _number(words.pop(0), "the seconds", where)
        frames = round(seconds * FPS)
        if frames < reaction:
            raise RouteError(f"{where}: after {seconds:g} s is quicker than a hand that reacts in "
                             f"{reaction * 1000 // FPS} ms can act again")
        return ("after", frames)
    if kind == "at":
        match = POINT.match(words.pop(0)) if words else None
        if not match:
            raise RouteError(f"{where}: 'at' needs a cell point COLUMN,ROW")
        distance = 0.5
        if words and not re.fullmatch(r"[a-z]+", words[0]):
            distance = _number(words.pop(0), "the distance", where)
        x, y = stage.pixel(float(match.group(1)), float(match.group(2)))
        return ("at", x, y, distance * CELL)
    if kind in ("on", "sees"):
        if not words or not NODE.match(words[0]):
            raise RouteError(f"{where}: '{kind}' needs the name of a node on the screen")
        return (kind, words.pop(0))
    raise RouteError(f"{where}: a step begins with start, after SECONDS, at COLUMN,ROW, on NODE or sees "
                     f"NODE, not '{kind}'")


def _action(words, where, pointers, stage):
    name = words.pop(0) if words else ""
    if name in ("down", "move"):
        pointer = _pointer(words, 2, where, pointers)
        if len(words) != 2:
            raise RouteError(f"{where}: {name} needs X Y")
        x, y = (_number(w, "a coordinate", where) for w in words)
        if not (0 <= x <= DESIGN_WIDTH and 0 <= y <= DESIGN_HEIGHT):
            raise RouteError(f"{where}: {x:g} {y:g} is off the screen")
        return (name, pointer, x, y)
    if name == "steer":
        pointer = _pointer(words, 2 if words[-2:-1] == ["to"] else 1, where, pointers)
        if len(words) == 2 and words[0] == "to" and POINT.match(words[1]):
            match = POINT.match(words[1])
            return ("steer-to", pointer, stage.pixel(float(match.group(1)), float(match.group(2))))
        if len(words) != 1:
            raise RouteError(f"{where}: steer needs a direction (degrees or e, ne, n, ...) or 'to COLUMN,ROW'")
        word = words[0].lower()
        degrees = COMPASS[word] if word in COMPASS else _number(word, "the direction", where)
        return ("steer", pointer, degrees)
    if name == "up":
        pointer = _pointer(words, 0, where, pointers)
        if words:
            raise RouteError(f"{where}: up takes at most a pointer")
        return ("up", pointer)
    if name == "tap":
        if len(words) == 1 and NODE.match(words[0]):
            return ("tap-node", words[0])
        if len(words) != 2:
            raise RouteError(f"{where}: tap needs a node or X Y")
        x, y = (_number(w, "a coordinate", where) for w in words)
        if not (0 <= x <= DESIGN_WIDTH and 0 <= y <= DESIGN_HEIGHT):
            raise RouteError(f"{where}: {x:g} {y:g} is off the screen")
        return ("tap", x, y)
    if name in ("key", "hold", "release"):
        if len(words) != 1 or words[0] not in SPELL_KEYS:
            raise RouteError(f"{where}: {name} takes one of the spell keys S, W, E, Q")
        return (name, words[0])
    raise RouteError(f"{where}: unknown action '{name}' (down, move, steer, up, tap, key, hold, release)")


def read_route(path, stage):
    """The steps of a route file, checked against the stage's human limits."""
    try:
        with open(path, encoding="utf-8") as text:
            lines = text.read().splitlines()
    except OSError as error:
        raise RouteError(f"{path}: cannot read: {error.strerror}") from None
    reaction = stage.reaction_frames()
    pointers = POINTERS.get(stage.difficulty, 1)
    steps, down, keys = [], {}, set()
    origin_of_last = stage.start
    for number, raw in enumerate(lines, 1):
        words = raw.split("#", 1)[0].split()
        if not words:
            continue
        where = f"{path}:{number}"
        trigger = _trigger(words, where, stage, reaction)
        if trigger[0] == "at":
            origin_of_last = trigger[1:3]
        action = _action(words, where, pointers, stage)
        if action[0] == "steer-to":
            # The stick aims at the point named from the last place the route waited for (the start
            # before any).
            origin = origin_of_last
            if origin is None:
                raise RouteError(f"{where}: 'steer to' needs a place to aim from: the stage has no start")
            target = action[2]
            degrees = math.degrees(math.atan2(target[1] - origin[1], target[0] - origin[0]))
            action = ("steer", action[1], degrees)
        kind = action[0]
        if kind == "down":
            if action[1] in down:
                raise RouteError(f"{where}: pointer {action[1]} is already down")
            if len(down) >= pointers:
                raise RouteError(f"{where}: this difficulty allows {pointers} pointer(s) at once")
            down[action[1]] = (action[2], action[3])
        elif kind in ("move", "steer", "up") and action[1] not in down:
            raise RouteError(f"{where}: pointer {action[1]} is not down")
        elif kind == "hold":
            keys.add(action[1])
        elif kind == "release" and action[1] not in keys:
            raise RouteError(f"{where}: key {action[1]} is not held")
        elif kind in ("tap", "tap-node") and len(down) >= pointers:
            raise RouteError(f"{where}: a tap needs a free finger: this difficulty allows {pointers} "
                             f"pointer(s) at once")
        if kind == "up":
            del down[action[1]]
        elif kind == "release":
            keys.discard(action[1])
        steps.append(Step(number, trigger, action))
    if not steps:
        raise RouteError(f"{path}: the route has no steps")
    if steps[0].trigger[0] == "after":
        raise RouteError(f"{path}:{steps[0].line}: the first step waits for start or a place, not a time")
    return steps


def driver_script(steps, stage, finish=True):
    """The driver script that plays the steps: every step that waits for something the player sees
    (play beginning, the fox at a place) acts the reaction time after the frame it is seen on; a timed
    step acts that long after the step before it."""
    reaction = stage.reaction_frames()
    limit = stage.time_limit + 10 * stage.items.get(2, 0) + 5
    out = [f"# {stage.title} ({stage.key})", "wait-stage playing 10"]
    base = {}
    for step in steps:
        trigger = step.trigger
        if trigger[0] == "after":
            out.append(f"frames {trigger[1] - 1}")
        else:
            if trigger[0] == "at":
                out.append(f"wait-near {trigger[1]:.1f} {trigger[2]:.1f} {trigger[3]:.1f} {limit}")
            elif trigger[0] == "on":
                out.append(f"wait {trigger[1]} {limit}")
            elif trigger[0] == "sees":
                out.append(f"wait-shown {trigger[1]} {limit}")
            out.append(f"frames {reaction - 1}")
        action = step.action
        kind = action[0]
        # Each input step of the driver runs one frame after it, which the waits above allow for.
        if kind == "down":
            base[action[1]] = (action[2], action[3])
            out.append(f"down {action[1]} {action[2]:g} {action[3]:g}")
        elif kind == "move":
            out.append(f"move {action[1]} {action[2]:g} {action[3]:g}")
        elif kind == "steer":
            bx, by = base[action[1]]
            angle = math.radians(action[2])
            x = min(max(bx + STEER_REACH * math.cos(angle), 0), DESIGN_WIDTH)
            y = min(max(by + STEER_REACH * math.sin(angle), 0), DESIGN_HEIGHT)
            out.append(f"move {action[1]} {x:.1f} {y:.1f}")
        elif kind == "up":
            out.append(f"up {action[1]}")
        elif kind == "tap-node":
            out.append(f"tap {action[1]}")
        elif kind == "tap":
            out.append(f"tap {action[1]:g} {action[2]:g}")
        elif kind == "key":
            out.append(f"key {action[1]}")
        elif kind == "hold":
            out.append(f"keydown {action[1]}")
        elif kind == "release":
            out.append(f"keyup {action[1]}")
        if kind not in ("tap", "tap-node"):
            # A tap moves no fox, and the last one of a tutorial may leave the stage.
            out.append("stage")
    if finish and stage.tutorial:
        # The tutorial's last step leads home; what it recorded is read there.
        out.append(f"wait node_play/btn_play {limit}")
        out.append("record common/tutorial_state")
    elif finish:
        out.append(f"wait-stage cleared {limit}")
        out.append("stage")
        out.append("wait csb_btn_next_stage 10")
        # The clear popup shows a star node for each star earned; the third stands for three.
        out.append("expect-visible star_2")
    return "\n".join(out) + "\n"
