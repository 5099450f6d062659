#!/usr/bin/env python3
"""Records the tutorial's short videos from the game itself: each clip is a driver script
(tools/clips/NAME.drive) played by orvik-drive, whose lines "film SECONDS" film the running game for
that long, a picture every third frame (20 a second). ffmpeg turns the pictures into the H.264 video
the tutorial video popup plays, NAME.mp4, scaled to the popup's screen (576 x 324), and keeps the
first and last pictures as NAME_begin.png and NAME_end.png, the stills the popup shows while the
video is not playing. The clips have no sound; their subtitles are texts of the UI-string table that
the tutorial flow names with their times.

The results go to assets/tutorial/video/, where the asset build copies them into res/. Run it again
after a change that the clips show (the map, the fox, the HUD) and commit what it writes.

usage: record_clips.py [--drive build/debug/orvik-drive] [--out assets/tutorial/video] [NAME...]
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FPS = 20
FRAMES_PER_PICTURE = 60 // FPS
WIDTH, HEIGHT = 576, 324


def expand(script, pictures):
    """The driver script with every "film SECONDS" turned into its shots, and the number of
    pictures it takes."""
    out, count = [], 0
    for line in script.splitlines():
        match = re.fullmatch(r"\s*film\s+(\d+(?:\.\d+)?)\s*", line)
        if not match:
            out.append(line)
            continue
        for _ in range(round(float(match.group(1)) * FPS)):
            out.append(f"shot {os.path.join(pictures, f'{count:04d}.png')}")
            out.append(f"frames {FRAMES_PER_PICTURE}")
            count += 1
    return "\n".join(out) + "\n", count


def options(script):
    """The driver options a clip's "# args:" line asks for."""
    match = re.search(r"^# args: (.*)$", script, re.M)
    return match.group(1).split() if match else []


def record(drive, source, out_dir):
    name = os.path.splitext(os.path.basename(source))[0]
    with open(source, encoding="utf-8") as text:
        script = text.read()
    with tempfile.TemporaryDirectory(prefix="clip-") as scratch:
        pictures = os.path.join(scratch, "pictures")
        os.makedirs(pictures)
        expanded, count = expand(script, pictures)
        if count == 0:
            sys.exit(f"{source}: the clip films nothing (no 'film SECONDS' line)")
        path = os.path.join(scratch, "clip.drive")
        with open(path, "w", encoding="utf-8") as out:
            out.write(expanded)
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(scratch, "home"), SDL_VIDEODRIVER="offscreen",
                   SDL_AUDIODRIVER="dummy", LANG="en_US.UTF-8")
        done = subprocess.run([drive, *options(script), path], env=env, capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f"{source}: the driver failed:\n{done.stderr}")
        scale = f"scale={WIDTH}:{HEIGHT}:flags=lanczos"
        video = os.path.join(out_dir, name + ".mp4")
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-framerate", str(FPS),
                        "-i", os.path.join(pictures, "%04d.png"), "-vf", scale, "-an", "-c:v", "libx264",
                        "-pix_fmt", "yuv420p", "-preset", "slow", "-crf", "30", "-movflags", "+faststart",
                        "-map_metadata", "-1", "-fflags", "+bitexact", video], check=True)
        for still, index in (("_begin", 0), ("_end", count - 1)):
            subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-i",
                            os.path.join(pictures, f"{index:04d}.png"), "-vf", scale, "-frames:v", "1",
                            "-compression_level", "100", os.path.join(out_dir, name + still + ".png")],
                           check=True)
    print(f"{video}: {count / FPS:.2f} s, {os.path.getsize(video) // 1024} KiB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default=os.path.join(ROOT, "build", "debug", "orvik-drive"))
    parser.add_argument("--out", default=os.path.join(ROOT, "assets", "tutorial", "video"))
    parser.add_argument("names", nargs="*", help="clips to record (all by default)")
    args = parser.parse_args()
    if shutil.which("ffmpeg") is None:
        sys.exit("record_clips.py needs ffmpeg")
    sources = sorted(glob.glob(os.path.join(HERE, "*.drive")))
    if args.names:
        sources = [s for s in sources if os.path.splitext(os.path.basename(s))[0] in args.names]
    os.makedirs(args.out, exist_ok=True)
    for source in sources:
        record(args.drive, source, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
