#!/usr/bin/env python3
"""Prints the levels of built sounds, to check that effects sit level with each other and that
nothing clips: sample peak, true peak, the loudness of the loudest 100 ms (K-weighted), the
loudest momentary loudness (EBU R128, 400 ms; only for sounds that long) and, for sounds of a few
seconds or more, the integrated loudness.

usage: measure_audio.py FILE.mp3...    (prints a Markdown table)
"""

import array
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loudness import loudest_window  # noqa: E402

RATE = 44100


def decode(path):
    raw = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", path, "-f", "s16le", "-ac", "1",
                          "-ar", str(RATE), "-"], capture_output=True, check=True).stdout
    samples = array.array("h")
    samples.frombytes(raw)
    return [s / 32768 for s in samples]


def db(value):
    return 20 * math.log10(value) if value > 0 else float("-inf")


def r128(path):
    done = subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-nostats", "-v", "verbose", "-i", path, "-af",
                           "ebur128=peak=true:framelog=verbose", "-f", "null", "-"],
                          capture_output=True, text=True)
    momentary = [float(m) for m in re.findall(r"\bM:\s*(-?[\d.]+)", done.stderr)]
    integrated = re.findall(r"I:\s*(-?[\d.]+) LUFS", done.stderr)
    peak = re.findall(r"Peak:\s*(-?[\d.]+|-inf) dBFS", done.stderr)
    return (max(momentary) if momentary else float("-inf"),
            float(integrated[-1]) if integrated else float("-inf"),
            float(peak[-1]) if peak else float("-inf"))


def main():
    print("| file | length s | peak dBFS | true peak dBTP | loudest 100 ms LUFS | max momentary LUFS "
          "| integrated LUFS |")
    print("|---|---|---|---|---|---|---|")
    for path in sys.argv[1:]:
        samples = decode(path)
        momentary, integrated, true_peak = r128(path)
        length = len(samples) / RATE
        whole = f"{integrated:.1f}" if length >= 3 else "-"
        moment = f"{momentary:.1f}" if length >= 0.4 else "-"
        print(f"| {path.split('res/')[-1]} | {length:.2f} | {db(max(map(abs, samples))):.1f} "
              f"| {true_peak:.1f} | {loudest_window(samples, RATE):.1f} | {moment} | {whole} |")


if __name__ == "__main__":
    main()
