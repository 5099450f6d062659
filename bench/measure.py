#!/usr/bin/env python3
"""Measures the game beside its floor and prints one line a figure: what was measured, the floor's
value where there is one, their ratio, the aim and whether it is met. See docs/performance.md.

The game is measured through the driver (orvik-drive), which runs the real game with its real
resources on frames of exactly 1/60 s; the floor is orvik-floor, a bare SDL and OpenGL ES program
that draws the same shapes as a frame of the game in one batch. Both run offscreen, one after the
other, in the same run, so that the ratios compare like with like on a busy machine.

usage: measure.py --build DIR [--quick] [--keep DIR]
"""

import argparse
import os
import re
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The menus that may be the heaviest; the one whose frame costs most is reported.
MENUS = ["Home", "LayerChapterList", "LayerStageList", "LayerAdventureReadyPopup", "LayerShopPopup",
         "LayerAchievementPopup"]
BENCH_MAPS = ("drive_bench_map_small", "drive_bench_map_large")
BENCH_UNITS = (16, 64, 256)
MIB = 1024 * 1024


class Failure(Exception):
    pass


class Bench:
    def __init__(self, build, quick, keep):
        self.build = build
        self.quick = quick
        self.frames = 30 if quick else 300
        self.rounds = 1 if quick else 3
        self.trip_count = 4 if quick else 200
        self.work = keep or tempfile.mkdtemp(prefix="orvik-bench-")
        os.makedirs(self.work, exist_ok=True)
        self.drive = os.path.join(build, "orvik-drive")
        self.floor = os.path.join(build, "orvik-floor")
        self.env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        self.lines = []
        self.notes = []
        self.scripts = 0

    # --- running the programs ---

    def run(self, command, data=None, what=None):
        env = dict(self.env)
        env["XDG_DATA_HOME"] = data or tempfile.mkdtemp(dir=self.work, prefix="data-")
        done = subprocess.run(command, capture_output=True, text=True, env=env, cwd=self.work)
        if done.returncode != 0:
            raise Failure("%s failed (exit %d):\n%s%s" % (what or " ".join(command), done.returncode,
                                                          done.stdout[-2000:], done.stderr[-2000:]))
        return done.stdout

    def drive_script(self, lines, options=(), data=None, what=None):
        self.scripts += 1
        path = os.path.join(self.work, "script-%d.drive" % self.scripts)
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")
        return self.run([self.drive, *options, path], data, what)

    @staticmethod
    def frames_of(text):
        found = re.search(r"frames \d+ (?:un)?drawn mean ([\d.]+) ms median ([\d.]+) ms p99 ([\d.]+) ms "
                          r"worst ([\d.]+) ms draw-calls (\d+) shapes (\d+)", text)
        if not found:
            raise Failure("no frame times in:\n" + text)
        mean, median, p99, worst = (float(found.group(i)) for i in range(1, 5))
        return {"mean": mean, "median": median, "p99": p99, "worst": worst,
                "draw_calls": int(found.group(5)), "shapes": int(found.group(6))}

    @staticmethod
    def memory_of(text):
        found = re.findall(r"memory peak (\d+) KiB resident (\d+) KiB", text)
        if not found:
            raise Failure("no memory figures in:\n" + text)
        return [(int(peak), int(resident)) for peak, resident in found]

    def floor_frames(self, shapes):
        out = self.run([self.floor, "--shapes", shapes, "--frames", str(self.frames)], what="the floor")
        return self.frames_of(out), self.memory_of(out)[-1]

    # --- reporting ---

    def figure(self, name, measured, floor, unit, aim_text, ratio=None, passed=None):
        if ratio is None and floor:
            ratio = measured / floor
        self.lines.append((name, fmt(measured, unit), fmt(floor, unit) if floor is not None else "-",
                           "%.2f" % ratio if ratio is not None else "-", aim_text,
                           "pass" if passed else "falls short"))
        print_line(self.lines[-1])

    # --- the figures ---

    def busiest_stage(self):
        """The shipped stage with the most objects, counted in its map's source."""
        table = open(os.path.join(self.build, "res", "data", "data_dungeon.xml"), encoding="utf-8").read()
        keys = set(re.findall(r'<dungeonList key="([^"]+)"', table))
        best = None
        for folder, _, files in os.walk(os.path.join(ROOT, "assets", "background", "adventure")):
            for name in sorted(files):
                key = name[:-len(".stage")]
                if not name.endswith(".stage") or key not in keys:
                    continue
                text = open(os.path.join(folder, name), encoding="utf-8").read()
                objects = text.split("\nend\n", 1)[-1]
                count = sum(1 for line in objects.splitlines() if line.strip() and not line.startswith("#"))
                if best is None or count > best[0]:
                    best = (count, key)
        if best is None:
            raise Failure("no shipped stage found")
        return best[1]

    def stage_lines(self, shapes, undrawn=False):
        lines = ["wait-stage playing 20", "run 1", "frame-shapes " + shapes,
                 "time-frames %d" % self.frames]
        if undrawn:
            lines.append("time-frames %d undrawn" % (self.frames * 4))
        return lines + ["memory"]

    def frame_figures(self, label, game, floor):
        self.figure("%s: frame (median)" % label, game["median"], floor["median"], "ms", "<= 1.5",
                    passed=game["median"] <= 1.5 * floor["median"])
        self.figure("%s: draw calls" % label, game["draw_calls"], floor["draw_calls"], "", "<= 40",
                    passed=game["draw_calls"] <= 40)
        spread = game["p99"] / game["median"]
        self.figure("%s: p99 / median" % label, spread, floor["p99"] / floor["median"], "x", "<= 2",
                    ratio=spread, passed=spread <= 2)

    @staticmethod
    def combined(runs):
        """Frame figures of several runs: the median of each time, the most draw calls and shapes."""
        return {name: statistics.median(run[name] for run in runs) for name in ("mean", "median", "p99", "worst")} | {
            "draw_calls": max(run["draw_calls"] for run in runs), "shapes": max(run["shapes"] for run in runs)}

    def by_turns(self, game_round, shapes, first=None):
        """Runs the game and the floor by turns, so that both see the same load on the machine; each game
        round returns its drawn frames and its output, and writes the shapes the floor then draws."""
        game, floor, outputs, floor_memory = [], [], [], []
        for number in range(self.rounds):
            frames, out = first if number == 0 and first else game_round()
            game.append(frames)
            outputs.append(out)
            frames, memory = self.floor_frames(shapes)
            floor.append(frames)
            floor_memory.append(memory[0])
        return self.combined(game), self.combined(floor), outputs, max(floor_memory)

    def stage(self):
        key = self.busiest_stage()
        shapes = os.path.join(self.work, "stage.shapes")

        def game_round():
            out = self.drive_script(self.stage_lines(shapes, undrawn=True), ["--stage", key], what="stage " + key)
            return self.frames_of(re.search(r"frames \d+ drawn .*", out).group(0)), out

        game, floor, outputs, floor_peak = self.by_turns(game_round, shapes)
        label = "stage " + key
        self.frame_figures(label, game, floor)
        peak = max(self.memory_of(out)[-1][0] for out in outputs)
        self.figure("%s: peak memory" % label, peak * 1024 / MIB, floor_peak * 1024 / MIB, "MiB", "<= 2",
                    passed=peak <= 2 * floor_peak)
        logic = self.combined([self.frames_of(re.search(r"frames \d+ undrawn .*", out).group(0)) for out in outputs])
        speed = (1000 / 60) / logic["mean"]
        self.figure("%s: undrawn, times real time" % label, speed, None, "x", ">= 200", passed=speed >= 200)

    def menus(self):
        def menu_round(menu):
            shapes = os.path.join(self.work, menu + ".shapes")
            out = self.drive_script(["run 2", "frame-shapes " + shapes, "time-frames %d" % self.frames],
                                    ["--screen", menu], what="menu " + menu)
            return self.frames_of(out), out

        # One round each picks the heaviest; it is then measured by turns with the floor.
        first = {menu: menu_round(menu) for menu in (MENUS[:1] if self.quick else MENUS)}
        menu = max(first, key=lambda name: first[name][0]["median"])
        game, floor, _, _ = self.by_turns(lambda: menu_round(menu), os.path.join(self.work, menu + ".shapes"),
                                          first[menu])
        self.frame_figures("heaviest menu " + menu, game, floor)

    def launch(self):
        def first_frame(command, data=None):
            start = time.time_ns()
            out = self.run(command, data)
            found = re.search(r"wallclock (\d+)", out)
            if not found:
                raise Failure("no first-frame time in:\n" + out)
            return (int(found.group(1)) - start) / 1e6

        script = os.path.join(self.work, "launch.drive")
        with open(script, "w") as f:
            f.write("time-frames 1\nwallclock\n")
        rounds = 1 if self.quick else 5
        game, floor = [], []
        for _ in range(rounds):
            game.append(first_frame([self.drive, script]))
            floor.append(first_frame([self.floor, "--frames", "1"]))
        game_ms, floor_ms = statistics.median(game), statistics.median(floor)
        self.figure("launch to first frame (median of %d)" % rounds, game_ms, floor_ms, "ms", "<= 3",
                    passed=game_ms <= 3 * floor_ms)

    def map_size(self):
        costs = {}
        for key in BENCH_MAPS:
            shapes = os.path.join(self.work, key + ".shapes")
            out = self.drive_script(self.stage_lines(shapes, undrawn=True), ["--stage", key], what=key)
            drawn, undrawn = re.findall(r"frames \d+ (?:un)?drawn .*", out)
            costs[key] = (self.frames_of(drawn)["median"], self.frames_of(undrawn)["mean"])
        small, large = costs[BENCH_MAPS[0]], costs[BENCH_MAPS[1]]
        for index, what, unit in ((0, "drawn (median)", "ms"), (1, "undrawn (mean)", "ms")):
            ratio = large[index] / small[index]
            self.figure("map 100 times larger, frame %s" % what, large[index], small[index], unit, "<= 1.25 (flat)",
                        ratio=ratio, passed=ratio <= 1.25)

    def units(self):
        costs = []
        for count in BENCH_UNITS:
            out = self.drive_script(["wait-stage playing 20", "run 1", "time-frames %d undrawn" % (self.frames * 4)],
                                    ["--stage", "drive_bench_units_%d" % count], what="%d units" % count)
            costs.append(self.frames_of(out)["mean"])
        (n0, n1, n2), (c0, c1, c2) = BENCH_UNITS, costs
        first = max(c1 - c0, 1e-6) / (n1 - n0)
        second = max(c2 - c1, 1e-6) / (n2 - n1)
        ratio = second / first
        self.figure("undrawn frame per unit, %d-%d vs %d-%d units" % (n1, n2, n0, n1), second * 1000, first * 1000,
                    "us", "<= 1.5 (linear)", ratio=ratio, passed=ratio <= 1.5)
        self.notes.append("undrawn frame (mean) with %s units: %s ms" % (
            ", ".join(map(str, BENCH_UNITS)), ", ".join("%.4f" % c for c in costs)))

    def trips(self):
        data = tempfile.mkdtemp(dir=self.work, prefix="trips-")
        self.drive_script(["frames 1"], ["--screen", "Home"], data, "the first sign-in")
        # Enough hearts for every trip; the record keeps one value a row under its path.
        db = sqlite3.connect(os.path.join(data, "orvik", "records.db"))
        changed = db.execute("UPDATE node SET value = ? WHERE path LIKE '/users/%/item/index_12/amount'",
                             (self.trip_count + 10,)).rowcount
        db.commit()
        db.close()
        if changed != 1:
            raise Failure("the record holds no hearts to top up")
        lines = ["wait node_play/btn_play", "tap node_play/btn_play",
                 "wait csb_chapter_1/face/node_new_chapter/img_btn",
                 "tap csb_chapter_1/face/node_new_chapter/img_btn",
                 "wait csb_stage_1/face/node_new_stage/img_btn", "tap csb_stage_1/face/node_new_stage/img_btn",
                 "wait csb_start_button/face/btn_play"]
        marks = sorted({min(20, self.trip_count // 2), self.trip_count})
        for trip in range(1, self.trip_count + 1):
            lines += ["tap csb_start_button/face/btn_play", "wait img_btn_pause 20", "tap img_btn_pause",
                      "wait csb_btn_restart/btn_play", "tap csb_btn_restart/btn_play",
                      "wait csb_start_button/face/btn_play 20"]
            if trip in marks:
                lines.append("memory")
        out = self.drive_script(lines, ["--screen", "Home"], data, "the trips into a stage")
        (_, early), (_, late) = self.memory_of(out)[-2:]
        ratio = late / early
        self.figure("resident memory after %d trips into a stage vs after %d" % (marks[-1], marks[0]),
                    late * 1024 / MIB, early * 1024 / MIB, "MiB", "<= 1.05 (flat)", ratio=ratio, passed=ratio <= 1.05)

    def installed_size(self):
        prefix = os.path.join(self.work, "installed")
        done = subprocess.run(["cmake", "--install", self.build, "--prefix", prefix], capture_output=True, text=True)
        if done.returncode != 0:
            raise Failure("cmake --install failed:\n" + done.stdout + done.stderr)
        size = 0
        for folder, _, files in os.walk(prefix):
            size += sum(os.lstat(os.path.join(folder, name)).st_size for name in files)
        self.figure("installed size", size / MIB, None, "MiB", "< 40", passed=size < 40 * MIB)

    def all(self):
        print_line(("figure", "measured", "floor", "ratio", "aim", "result"))
        for step in (self.stage, self.menus, self.launch, self.map_size, self.units, self.trips,
                     self.installed_size):
            step()
        for note in self.notes:
            print("  " + note)


def fmt(value, unit):
    if isinstance(value, int) and not unit:
        return str(value)
    text = ("%.3f" % value) if value < 100 else ("%.1f" % value)
    return text + (" " + unit if unit and unit != "x" else ("x" if unit == "x" else ""))


def print_line(fields):
    name, measured, floor, ratio, aim, result = fields
    print("%-58s %12s %12s %7s  %-16s %s" % (name, measured, floor, ratio, aim, result), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the build folder with orvik-drive and orvik-floor")
    parser.add_argument("--quick", action="store_true", help="few frames and trips: checks that it runs")
    parser.add_argument("--keep", help="work in this folder and keep it (scripts, shapes, data)")
    args = parser.parse_args()
    bench = Bench(os.path.abspath(args.build), args.quick, args.keep)
    try:
        bench.all()
    except Failure as failure:
        print("bench: " + str(failure), file=sys.stderr)
        return 1
    finally:
        if not args.keep:
            shutil.rmtree(bench.work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
