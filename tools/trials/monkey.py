"""The monkey trial: seeded random play of the real game through orvik-drive, launch after launch on one
data folder, with slow and failing services, until the events asked for are played.

A launch ends when the monkey has played its events or when the player it stands in for quits the game
(the back key on the home screen asks); the next launch goes on with the events left. Any other end of
a launch fails the trial: a crash, a stop of the game, an error line, or a screen on which no widget has
taken input for a minute. At the end the next launch must read the player's record back.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

PLAYED = re.compile(r"^monkey: (\d+) events played before the game stopped$", re.M)
QUIT = "the game stopped (exit code 0): the player quit"

# The services' faults a launch starts with, in turn: none, slow answers, then failing ones.
FAULTS = [
    [],
    ["fault Database * delay 20", "fault Auth * delay 40", "fault GamesService * delay 30"],
    ["fault Database set fail 2 times 2", "fault AdService * fail 1", "fault GamesService * fail 2 times 3"],
]


def launch(drive, data, events, seed, faults):
    script = "\n".join(faults + [f"monkey {events} {seed}"]) + "\n"
    env = dict(os.environ, XDG_DATA_HOME=data, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    done = subprocess.run([drive, "--seed", str(seed), "-"], input=script, capture_output=True, text=True,
                          env=env, timeout=3600)
    return done.returncode, done.stdout + done.stderr


def record_loads(drive, data):
    env = dict(os.environ, XDG_DATA_HOME=data, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    done = subprocess.run([drive, "--screen", "Home", "-"], input="record\n", capture_output=True,
                          text=True, env=env, timeout=600)
    return done.returncode == 0 and any(line.startswith("{") for line in done.stdout.splitlines())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", required=True)
    parser.add_argument("--events", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    left, seed, launches = args.events, args.seed, 0
    with tempfile.TemporaryDirectory(prefix="orvik-monkey-") as data:
        while left > 0:
            faults = FAULTS[launches % len(FAULTS)]
            code, output = launch(args.drive, data, left, seed, faults)
            launches += 1
            played = PLAYED.search(output)
            if code != 0 and played and QUIT in output:
                left -= max(int(played.group(1)), 1)
                seed += 1
                continue
            if code != 0:
                print(f"launch {launches} (seed {seed}, faults {faults or 'none'}) failed:")
                print("\n".join(output.splitlines()[-25:]))
                return 1
            left = 0
        if not record_loads(args.drive, data):
            print("the record did not load after the monkey's play")
            return 1
    print(f"{args.events} events played in {launches} launches from seed {args.seed}; the record loads")
    return 0


if __name__ == "__main__":
    sys.exit(main())
