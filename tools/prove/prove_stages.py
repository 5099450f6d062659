#!/usr/bin/env python3
"""Proves the shipped stages winnable: follows each stage's stored route through the real game (the
driver's step route, which holds it to a player's limits) and demands three stars, then checks the
star goals against the stages' items and that, beyond the game's first two stages (1-1 and 1-2 of the
easy difficulty), holding one direction from the start clears nothing.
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
import stages as table  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
STATE = re.compile(r"^(entering|playing|over|cleared) at (\S+) (\S+) time (\S+) gems (\d+) score (\d+)$")
# The route step's failure: "route FILE: FILE:LINE: the step: why".
ROUTE_FAILURE = re.compile(r"^\d+: route (.+?): (.*)$")
# The eight compass directions the hold check holds the stick in, in degrees.
DIRECTIONS = list(range(0, 360, 45))
# Slack over a proving run: a player may take half as long again as the route does.
PACE_SLACK = 1.5


def shown(path):
    """A path as a person reads it: from the project's folder when it lies there."""
    relative = os.path.relpath(path, ROOT)
    return path if relative.startswith("..") else relative


def run_driver(drive, stage, script, files=(), keep=None, name=None):
    """Runs one script on a stage in a fresh data folder, with files (name, text) written beside it;
    (exit code, stage lines, error, the lines it printed)."""
    with tempfile.TemporaryDirectory(prefix="prove-") as data:
        path = os.path.join(data, "route.drive")
        with open(path, "w", encoding="utf-8") as out:
            out.write(script)
        for file_name, text in files:
            with open(os.path.join(data, file_name), "w", encoding="utf-8") as out:
                out.write(text)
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
    return done.returncode, states, failure(done.stderr), done.stdout.splitlines()


def failure(stderr):
    """Why the script failed, from the driver's error lines: a step of the route is named by the
    route's file and line."""
    lines = []
    for line in stderr.splitlines():
        if "route.drive:" not in line:
            continue
        line = line.split("route.drive:", 1)[1]
        match = ROUTE_FAILURE.match(line)
        if match:
            route, why = match.groups()
            line = why.replace(route, shown(route), 1)
        lines.append(line)
    return "\n".join(lines)


def tutorial_done(stage, printed):
    """Whether the stage's tutorial is stored as completed, from the printed tutorial states (one digit
    a tutorial key, 1 for completed)."""
    states = next((line.strip().strip('"') for line in reversed(printed)
                   if re.fullmatch(r'"\d*"', line.strip())), "")
    key = stage.tutorial_key
    return key is not None and len(states) > key and states[key] == "1"


def proof_script(stage, route_path):
    """The driver script that follows the route by the driver's step route, which applies the
    player's limits and plays the stage on to its end, then checks what the route earned: three stars
    on the clear popup, or for a tutorial stage the tutorial stored as completed once its last page has
    led home."""
    limit = stage.time_limit + 10 * stage.items.get(2, 0) + 5
    out = [f"# {stage.title} ({stage.key})", f"route {os.path.abspath(route_path)}"]
    if stage.tutorial:
        out += [f"wait node_play/btn_play {limit}", "record common/tutorial_state"]
    else:
        # The clear popup shows a star node for each star earned; the third stands for three.
        out += ["stage", "wait-stage cleared 1", "wait csb_btn_next_stage 10", "expect-visible star_2"]
    return "\n".join(out) + "\n"


def prove(drive, stage, route_path, keep):
    """Follows the route; the verdict and what the run earned."""
    code, states, error, printed = run_driver(drive, stage, proof_script(stage, route_path), keep=keep)
    result = {"ok": code == 0, "states": states}
    if stage.tutorial:
        done = code == 0 and tutorial_done(stage, printed)
        result["ok"] = done
        if not done:
            result["why"] = error or "the stage's tutorial is not stored as completed"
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


def hold_route(degrees):
    """A route that holds the stick one way from the start of play: the thumb goes down as play
    begins and drags toward the direction as soon as a hand on any difficulty can move again."""
    return f"start down 1000 200\nafter 0.15 steer {degrees}\n"


def hold_clears(drive, stage, degrees):
    """Whether holding one direction from the start of play clears the stage. The run stops as soon
    as the stage ends: an ended stage never comes back to play, so the frames after it could not
    change the verdict, and most holds end in the water within seconds."""
    script = "route hold.route\nstage\n"
    _, states, _, _ = run_driver(drive, stage, script, files=[("hold.route", hold_route(degrees))])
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

    stages = table.read_table(args.assets)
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
