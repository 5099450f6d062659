#!/usr/bin/env python3
"""Proves the shipped stages winnable: follows each stage's stored route through the real game (the
driver) and demands three stars, then checks the star goals against the stages' items and that,
beyond the game's first two stages (1-1 and 1-2 of the easy difficulty), holding one direction from the
start clears nothing.
A tutorial stage has no stars: its route must instead finish the stage's tutorial, which is then
stored as completed. Prints "N of M proven" and exits 1 when any stage is not.

usage: prove_stages.py --drive ORVIK_DRIVE [--assets DIR] [--routes DIR] [--jobs N] [--measure]
                       [--keep DIR] [--sample] [KEY...]
"""

import argparse
import concurrent.futures
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import route as routes  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
STATE = re.compile(r"^(entering|playing|over|cleared) at (\S+) (\S+) time (\S+) gems (\d+) score (\d+)$")
DIRECTIONS = sorted(routes.COMPASS.values())
# Slack over a proving run: a player may take half as long again as the route does.
PACE_SLACK = 1.5


def run_driver(drive, stage, script, keep=None, name=None):
    """Runs one script on a stage in a fresh data folder; (exit code, stage lines, error, the lines it
    printed)."""
    with tempfile.TemporaryDirectory(prefix="prove-") as data:
        path = os.path.join(data, "route.drive")
        with open(path, "w", encoding="utf-8") as out:
            out.write(script)
        if keep:
            shutil.copy(path, os.path.join(keep, name or stage.key + ".drive"))
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(data, "home"),
                   SDL_VIDEODRIVER=os.environ.get("SDL_VIDEODRIVER", "offscreen"),
                   SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
        done = subprocess.run([drive, "--stage", stage.key, "--seed", "1", path], env=env,
                              capture_output=True, text=True, timeout=600)
    states = []
    for line in done.stdout.splitlines():
        match = STATE.match(line.strip())
        if match:
            states.append((match.group(1), float(match.group(2)), float(match.group(3)),
                           float(match.group(4)), int(match.group(5)), int(match.group(6))))
    error = "\n".join(line.split("route.drive:", 1)[-1] for line in done.stderr.splitlines()
                      if "route.drive" in line)
    return done.returncode, states, error, done.stdout.splitlines()


def tutorial_done(stage, printed):
    """Whether the stage's tutorial is stored as completed, from the printed tutorial states (one digit
    a tutorial key, 1 for completed)."""
    states = next((line.strip().strip('"') for line in reversed(printed)
                   if re.fullmatch(r'"\d*"', line.strip())), "")
    key = stage.tutorial_key
    return key is not None and len(states) > key and states[key] == "1"


def prove(drive, stage, route_path, keep):
    """Follows the route; the verdict and what the run earned."""
    try:
        steps = routes.read_route(route_path, stage)
    except routes.RouteError as error:
        return {"ok": False, "why": str(error)}
    code, states, error, printed = run_driver(drive, stage, routes.driver_script(steps, stage), keep)
    result = {"ok": code == 0, "states": states}
    if stage.tutorial:
        done = code == 0 and tutorial_done(stage, printed)
        result["ok"] = done
        if not done:
            last = states[-1] if states else None
            seen = f" (last seen {last[0]} at {last[1]:.0f} {last[2]:.0f})" if last else ""
            result["why"] = (error or "the stage's tutorial is not stored as completed") + seen
        return result
    final = next((s for s in reversed(states) if s[0] == "cleared"), None)
    if final is not None:
        result.update(time_left=final[3], gems=final[4], score=final[5])
    if code != 0:
        last = states[-1] if states else None
        seen = f" (last seen {last[0]} at {last[1]:.0f} {last[2]:.0f}, {last[4]} gems)" if last else ""
        if final is not None and "star_2" in error:
            error = f"fewer than three stars: score {final[5]} against a goal of {stage.score_goal}"
            seen = ""
        result["why"] = (error or f"the driver ended with {code}") + seen
    return result


def must_resist_holding(stage):
    """Whether holding one direction must not clear the stage: every stage but the first two a new
    player meets, 1-1 and 1-2 of the easy difficulty, and the tutorial course, which has no goal to
    reach."""
    first_two = stage.chapter == 1 and stage.difficulty == 0 and stage.number <= 2
    return not first_two and not stage.tutorial


def hold_clears(drive, stage, degrees):
    """Whether holding one direction from the start of play clears the stage. The run stops as soon
    as the stage ends: an ended stage never comes back to play, so the frames after it could not
    change the verdict, and most holds end in the water within seconds."""
    script = "\n".join([
        "wait-stage playing 10",
        f"frames {stage.reaction_frames() - 1}",
        "down 0 1000 200",
        f"move 0 {1000 + routes.STEER_REACH * math.cos(math.radians(degrees)):.1f} "
        f"{200 + routes.STEER_REACH * math.sin(math.radians(degrees)):.1f}",
        f"wait-stage cleared {stage.time_limit + 10 * stage.items.get(2, 0) + 2}",
        "stage",
    ]) + "\n"
    _, states, _, _ = run_driver(drive, stage, script)
    return any(s[0] == "cleared" for s in states)


def goal_faults(stage):
    """What is wrong with the stage's star goals: a clear that leaves a gem must fall short of three
    stars, however fast, and two stars must come below three."""
    faults = []
    gems, spells, hourglasses = stage.items.get(0, 0), stage.items.get(1, 0), stage.items.get(2, 0)
    best_without_a_gem = (gems - 1) * 10000 + spells * 1000 + (stage.time_limit + 10 * hourglasses) * 100
    if gems == 0:
        faults.append("the stage has no gems")
    elif best_without_a_gem >= stage.score_goal:
        faults.append(f"a clear that leaves a gem can score {best_without_a_gem}, not below the goal "
                      f"{stage.score_goal}")
    if not 0 < stage.score_star2 < stage.score_goal:
        faults.append(f"two stars ({stage.score_star2}) must lie between 0 and three ({stage.score_goal})")
    return faults


def suggestion(stage, result):
    """A clock and star goals taken from a proving run, with slack. The clock gives half as long again
    as the route and 20 s more; three stars ask for every gem and the seconds left at a pace that
    much slower than the route's, in steps of 10 s. A gem is worth 100 s, so a long route may need a
    shorter clock or a stricter pace, until a clear that leaves a gem can no longer reach three."""
    hourglass = 10 * stage.items.get(2, 0)
    used = stage.time_limit + hourglass - result["time_left"]
    items = stage.items.get(0, 0) * 10000 + stage.items.get(1, 0) * 1000
    longest = max(30, int(math.ceil((used * PACE_SLACK + 20) / 10.0)) * 10)
    for slack in (PACE_SLACK, 1.4, 1.3, 1.2):
        for clock in range(longest, 20, -10):
            tens = int((clock + hourglass - used * slack) // 10)
            if tens >= 0 and clock + hourglass < 100 + 10 * tens:
                return used, clock, items + tens * 1000, items + tens * 1000 - 10000
    return used, longest, items, items - 10000


def sample(stages, keys):
    """A few of the keys that between them put every kind of ground, object and tile set of those
    stages in play: the stage that brings the most kinds not yet chosen, in turn, the earliest key on
    a tie."""
    wanted = set().union(*(stages[key].features for key in keys)) if keys else set()
    chosen = []
    while wanted:
        key = max(sorted(keys), key=lambda k: len(stages[k].features & wanted))
        chosen.append(key)
        wanted -= stages[key].features
    return sorted(chosen)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", required=True, help="the orvik-drive program")
    parser.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    parser.add_argument("--routes", default=os.path.join(ROOT, "tests", "routes"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--measure", action="store_true", help="print clocks and goals taken from the runs")
    parser.add_argument("--keep", help="a folder to keep the driver scripts in")
    parser.add_argument("--sample", action="store_true",
                        help="prove only a few stages that between them have every kind of ground, "
                             "object and tile set of the stages with a route")
    parser.add_argument("keys", nargs="*", help="stages to prove (all that have a route by default)")
    args = parser.parse_args()

    stages = routes.read_table(args.assets)
    have = {name[:-6] for name in os.listdir(args.routes) if name.endswith(".route")}
    for key in sorted(have - set(stages)):
        print(f"{key}: a route for a stage the dungeon table does not have")
    keys = args.keys or sorted(have & set(stages))
    unknown = [key for key in keys if key not in stages]
    if unknown:
        print("no such stage: " + ", ".join(unknown))
        return 2
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
    if args.sample:
        keys = sample(stages, [key for key in keys if key in have])
        print("a sample of " + ", ".join(keys))
    missing = sorted(set(stages) - have)
    if missing and not args.keys and not args.sample:
        print(f"{len(missing)} stage(s) without a route: {', '.join(missing)}")

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        proofs = {key: pool.submit(prove, args.drive, stages[key],
                                   os.path.join(args.routes, key + ".route"), args.keep)
                  for key in keys if key in have}
        holds = {(key, d): pool.submit(hold_clears, args.drive, stages[key], d)
                 for key in keys if must_resist_holding(stages[key]) for d in DIRECTIONS}
        proven = 0
        for key in keys:
            stage = stages[key]
            if key not in have:
                print(f"{stage.title} ({key}): no route")
                continue
            result = proofs[key].result()
            faults = [] if result["ok"] else [result["why"]]
            if stage.tutorial:
                print(f"{stage.title} ({key}): " + ("NOT PROVEN: " + faults[0] if faults else "its tutorial finished"),
                      flush=True)
                proven += 0 if faults else 1
                continue
            faults += goal_faults(stage)
            clearing = [d for d in DIRECTIONS if must_resist_holding(stage) and holds[(key, d)].result()]
            if clearing:
                faults.append("holding one direction clears it: " + ", ".join(f"{d} degrees" for d in clearing))
            line = f"{stage.title} ({key}): "
            if "score" in result:
                line += (f"cleared with {result['gems']} gems, {result['time_left']:.1f} s left, "
                         f"score {result['score']} (three stars from {stage.score_goal})")
            if args.measure and "time_left" in result:
                used, clock, goal, star2 = suggestion(stage, result)
                line += f"; route takes {used:.1f} s: clock {clock}, goal {goal}, two stars {star2}"
            if faults:
                line += ("; " if "score" in result else "") + "NOT PROVEN: " + "; ".join(faults)
            else:
                proven += 1
            print(line, flush=True)
    print(f"{proven} of {len(keys)} proven")
    return 0 if proven == len(keys) else 1


if __name__ == "__main__":
    sys.exit(main())
