#!/usr/bin/env python3
"""Searches one timing of a route: the route is written with a placeholder {NAME} (a wait whose right
length depends on the enemies, say), and each value in a range is played through the real game with
the same human limits as the proof. Prints the values that clear with three stars and the middle of
the longest run of them, which is the one to store.

usage: tune_route.py --drive ORVIK_DRIVE [--assets DIR] [--jobs N] ROUTE KEY NAME FIRST LAST STEP
"""

import argparse
import concurrent.futures
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import prove_stages  # noqa: E402
import stages as table  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", required=True)
    parser.add_argument("--assets", default=os.path.join(prove_stages.ROOT, "assets"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("route")
    parser.add_argument("key")
    parser.add_argument("name")
    parser.add_argument("first", type=float)
    parser.add_argument("last", type=float)
    parser.add_argument("step", type=float)
    args = parser.parse_args()
    if args.step <= 0 or args.last < args.first:
        parser.error("the range needs FIRST <= LAST and a STEP above 0")
    stage = table.read_table(args.assets).get(args.key)
    if stage is None:
        parser.error(f"no stage {args.key}")
    with open(args.route, encoding="utf-8") as text:
        template = text.read()
    count = int(round((args.last - args.first) / args.step)) + 1
    values = [round(args.first + i * args.step, 3) for i in range(count)]

    def attempt(value, folder):
        path = os.path.join(folder, f"{value:g}.route")
        with open(path, "w", encoding="utf-8") as out:
            out.write(template.replace("{" + args.name + "}", f"{value:g}"))
        return prove_stages.prove(args.drive, stage, path, None)

    with tempfile.TemporaryDirectory(prefix="tune-") as folder:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            results = list(pool.map(lambda v: attempt(v, folder), values))
    best, run = [], []
    for value, result in zip(values, results):
        print(f"{args.name} = {value:g}: " + ("three stars" if result["ok"] else result["why"]))
        run = run + [value] if result["ok"] else []
        if len(run) > len(best):
            best = run
    if not best:
        print("no value clears with three stars")
        return 1
    print(f"{args.name} = {best[len(best) // 2]:g} (three stars from {best[0]:g} to {best[-1]:g})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
