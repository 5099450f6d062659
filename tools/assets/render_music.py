#!/usr/bin/env python3
"""Renders one music source written in ABC notation to MP3.

abc2midi makes a MIDI file of the tune, FluidSynth plays it on a General MIDI sound font, and
ffmpeg brings it to the music loudness (two passes of EBU R128 loudness normalisation, linear
when the peak allows it), cuts the silence the synthesiser leaves after the last note (keeping a
half-second fade) and encodes it. Every track thus plays at the same loudness.

usage: render_music.py SOURCE.abc OUTPUT.mp3 SOUNDFONT.sf2
"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import fail, main_guard, publish, run, temp_path  # noqa: E402

RATE = 44100
TARGET_LUFS = -20.0
TRUE_PEAK_DB = -2.0
LOUDNESS_RANGE = 11.0
MIN_SECONDS = 5.0
SILENCE_DB = -60
TAIL_SECONDS = 0.5


def make_midi(source, midi):
    done = run(source, ["abc2midi", source, "-o", midi], "abc2midi")
    errors = [line for line in done.stdout.splitlines() if line.startswith("Error")]
    if errors:
        fail(source, "abc2midi found errors:\n  " + "\n  ".join(errors[:8]))


def synthesise(source, midi, wav, soundfont):
    run(source, ["fluidsynth", "-n", "-i", "-q", "-r", str(RATE), "-g", "0.6", "-R", "1", "-C", "1",
                 "-F", wav, "-T", "wav", soundfont, midi], "fluidsynth")


def measure(source, wav):
    """Loudness figures for the second pass, and where the trailing silence begins."""
    filter_ = (f"silencedetect=n={SILENCE_DB}dB:d=0.3,"
               f"loudnorm=I={TARGET_LUFS}:TP={TRUE_PEAK_DB}:LRA={LOUDNESS_RANGE}:print_format=json")
    done = run(source, ["ffmpeg", "-nostdin", "-hide_banner", "-i", wav, "-af", filter_, "-f", "null",
                        "-"], "ffmpeg loudness measurement")
    found = re.search(r"\{[^{}]*\"input_i\"[^{}]*\}", done.stderr, re.S)
    if not found:
        fail(source, "ffmpeg printed no loudness measurement")
    figures = json.loads(found.group(0))
    if float(figures["input_i"]) < -70:
        fail(source, "the rendered music is silent")
    starts = [float(t) for t in re.findall(r"silence_start: (-?[\d.]+)", done.stderr)]
    ends = re.findall(r"silence_end: ([\d.]+)", done.stderr)
    length = duration(wav)
    # Silence that runs to the end of the file: the synthesiser's tail after the last note died.
    if starts and (len(ends) < len(starts) or abs(float(ends[-1]) - length) < 0.05):
        figures["end"] = max(starts[-1] + TAIL_SECONDS, MIN_SECONDS)
    else:
        figures["end"] = length
    return figures


def encode(source, wav, figures, output):
    filter_ = (f"loudnorm=I={TARGET_LUFS}:TP={TRUE_PEAK_DB}:LRA={LOUDNESS_RANGE}"
               f":measured_I={figures['input_i']}:measured_TP={figures['input_tp']}"
               f":measured_LRA={figures['input_lra']}:measured_thresh={figures['input_thresh']}"
               f":offset={figures['target_offset']}:linear=true,"
               f"atrim=end={figures['end']:.3f},afade=t=out:st={figures['end'] - TAIL_SECONDS:.3f}"
               f":d={TAIL_SECONDS}")
    run(source, ["ffmpeg", "-nostdin", "-v", "error", "-y", "-i", wav, "-af", filter_, "-ar",
                 str(RATE), "-codec:a", "libmp3lame", "-q:a", "3", "-f", "mp3", output], "ffmpeg")


def duration(wav):
    return max(0.0, (os.path.getsize(wav) - 44) / (RATE * 2 * 2))


def main():
    source, output, soundfont = sys.argv[1], sys.argv[2], sys.argv[3]
    if not os.path.isfile(source):
        fail(source, "no such file")
    midi = temp_path(output, ".mid")
    wav = temp_path(output, ".wav")
    encoded = temp_path(output, ".mp3")
    try:
        make_midi(source, midi)
        synthesise(source, midi, wav, soundfont)
        if duration(wav) < MIN_SECONDS:
            fail(source, f"the rendered music lasts under {MIN_SECONDS:g} s")
        encode(source, wav, measure(source, wav), encoded)
        publish(source, encoded, output)
    finally:
        for path in (midi, wav, encoded):
            if os.path.exists(path):
                os.remove(path)


if __name__ == "__main__":
    main_guard(main)
