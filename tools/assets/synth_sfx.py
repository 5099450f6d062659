#!/usr/bin/env python3
"""Synthesises one sound effect from its text description (.sfx) and encodes it with ffmpeg.

An effect is a list of layers, each an oscillator or noise with its own pitch, envelope and filter,
mixed and then brought to a common loudness so that all effects sit level with each other. The
format (docs/assets.md has the full table):

    # comment                      # or ; at a line's start or after a space: C#5 is a note
    [effect]                       one optional section of settings for the whole effect
    level = -14                    loudness of the loudest 100 ms, K-weighted (LUFS; default -14)
    length = 0.4                   seconds; default: where the last layer ends

    [click]                        every other section is a layer; its name is only a label
    wave = square                  sine, triangle, square, saw, pulse or noise
    at = 0.01                      start in seconds
    length = 0.08                  seconds (needed unless `notes` gives it)
    pitch = 1200 > 500             Hz or a note name (A4, C#5, Bb3); "a > b" glides exponentially
    notes = C5 E5 G5               or a run of notes, `step` seconds each, instead of `pitch`
    ...

Every layer and the whole effect fade in and out over a few milliseconds, so no effect clicks;
the peak is held below -1.5 dBFS, so none clips after encoding. Noise is seeded from the file name:
a build always makes the same sound.

usage: synth_sfx.py SOURCE.sfx OUTPUT.mp3|OUTPUT.wav
"""

import math
import os
import random
import re
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import fail, main_guard, publish, run, temp_path  # noqa: E402
from loudness import loudest_window  # noqa: E402

RATE = 44100
PEAK_CEILING_DB = -1.5
DEFAULT_LEVEL_LUFS = -14.0
MIN_FADE = 0.003
MAX_LENGTH = 8.0
WAVES = ("sine", "triangle", "square", "saw", "pulse", "noise")
COMMENT = re.compile(r"(?:^|\s)[#;]")
NOTE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
SEMITONE = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}

EFFECT_KEYS = {"level", "length"}
LAYER_KEYS = {"wave", "at", "length", "pitch", "notes", "step", "attack", "decay", "release", "gain",
              "lowpass", "highpass", "vibrato", "tremolo", "duty", "detune", "seed"}


class Layer:
    def __init__(self, name, line):
        self.name = name
        self.line = line
        self.wave = "sine"
        self.at = 0.0
        self.length = None
        self.pitch = (440.0, 440.0)
        self.notes = None
        self.step = 0.1
        self.attack = 0.004
        self.decay = 0.0
        self.release = 0.02
        self.gain = 1.0
        self.lowpass = None
        self.highpass = None
        self.vibrato = (0.0, 0.0)
        self.tremolo = (0.0, 0.0)
        self.duty = 0.25
        self.detune = 0.0
        self.seed = 0


def frequency(source, line, word):
    found = NOTE.match(word)
    if found:
        letter, accidental, octave = found.groups()
        semis = SEMITONE[letter.lower()] + {"#": 1, "b": -1, "": 0}[accidental]
        midi = 12 * (int(octave) + 1) + semis
        return 440.0 * 2 ** ((midi - 69) / 12)
    try:
        value = float(word)
    except ValueError:
        fail(source, f"line {line}: '{word}' is neither a frequency nor a note name")
    if not 1 <= value <= 20000:
        fail(source, f"line {line}: frequency {value} is outside 1 to 20000 Hz")
    return value


def number(source, line, word, low, high):
    try:
        value = float(word)
    except ValueError:
        fail(source, f"line {line}: '{word}' is not a number")
    if not low <= value <= high:
        fail(source, f"line {line}: {value} is outside {low} to {high}")
    return value


def glide(source, line, text):
    parts = [p.strip() for p in text.split(">")]
    if len(parts) == 1:
        parts.append(parts[0])
    if len(parts) != 2 or not all(parts):
        fail(source, f"line {line}: expected 'value' or 'from > to', got '{text}'")
    return (frequency(source, line, parts[0]), frequency(source, line, parts[1]))


def pair(source, line, text, deepest):
    words = text.split()
    if len(words) != 2:
        fail(source, f"line {line}: expected 'rate depth', got '{text}'")
    return (number(source, line, words[0], 0, 100), number(source, line, words[1], 0, deepest))


def gain_value(source, line, text):
    text = text.strip()
    if text.lower().endswith("db"):
        return 10 ** (number(source, line, text[:-2].strip(), -60, 0) / 20)
    return number(source, line, text, 0, 1)


def set_layer(source, line, layer, key, value):
    if key == "wave":
        if value not in WAVES:
            fail(source, f"line {line}: unknown wave '{value}' (one of {', '.join(WAVES)})")
        layer.wave = value
    elif key == "pitch":
        layer.pitch = glide(source, line, value)
    elif key == "notes":
        layer.notes = [frequency(source, line, w) for w in value.split()]
        if not layer.notes:
            fail(source, f"line {line}: 'notes' is empty")
    elif key in ("lowpass", "highpass"):
        setattr(layer, key, glide(source, line, value))
    elif key == "vibrato":
        layer.vibrato = pair(source, line, value, 24)
    elif key == "tremolo":
        layer.tremolo = pair(source, line, value, 1)
    elif key == "gain":
        layer.gain = gain_value(source, line, value)
    elif key == "duty":
        layer.duty = number(source, line, value, 0.05, 0.95)
    elif key == "detune":
        layer.detune = number(source, line, value, 0, 100)
    elif key == "seed":
        layer.seed = int(number(source, line, value, 0, 1e9))
    else:
        setattr(layer, key, number(source, line, value, 0, MAX_LENGTH))


def parse(source, text):
    settings = {"level": DEFAULT_LEVEL_LUFS, "length": None}
    layers = []
    section = None
    for lineno, raw in enumerate(text.splitlines(), 1):
        line = COMMENT.split(raw, maxsplit=1)[0].strip()
        if not line:
            continue
        header = re.fullmatch(r"\[([A-Za-z0-9_ -]+)\]", line)
        if header:
            name = header.group(1).strip()
            if name == "effect":
                section = "effect"
            else:
                section = Layer(name, lineno)
                layers.append(section)
            continue
        if "=" not in line:
            fail(source, f"line {lineno}: expected 'key = value' or '[section]'")
        key, value = (part.strip() for part in line.split("=", 1))
        if section is None:
            fail(source, f"line {lineno}: '{key}' comes before any [section]")
        if section == "effect":
            if key not in EFFECT_KEYS:
                fail(source, f"line {lineno}: unknown effect setting '{key}'")
            low, high = (-40, -3) if key == "level" else (0.01, MAX_LENGTH)
            settings[key] = number(source, lineno, value, low, high)
        else:
            if key not in LAYER_KEYS:
                fail(source, f"line {lineno}: unknown layer setting '{key}' in [{section.name}]")
            set_layer(source, lineno, section, key, value)
    if not layers:
        fail(source, "no layers: add at least one [section] besides [effect]")
    for layer in layers:
        if layer.notes:
            layer.length = layer.length or layer.step * len(layer.notes)
        if not layer.length:
            fail(source, f"layer [{layer.name}] (line {layer.line}) has no length")
    return settings, layers


def blep(phase, increment):
    """Polynomial correction around a waveform's jump, which keeps square and saw free of aliasing."""
    if phase < increment:
        t = phase / increment
        return t + t - t * t - 1.0
    if phase > 1.0 - increment:
        t = (phase - 1.0) / increment
        return t * t + t + t + 1.0
    return 0.0


def oscillator(kind, duty):
    if kind == "sine":
        return lambda p, inc: math.sin(2 * math.pi * p)
    if kind == "triangle":
        return lambda p, inc: 4.0 * abs(p - 0.5) - 1.0
    if kind == "saw":
        return lambda p, inc: 2.0 * p - 1.0 - blep(p, inc)
    width = 0.5 if kind == "square" else duty

    def pulse(p, inc):
        value = (1.0 if p < width else -1.0) + blep(p, inc) - blep((p - width) % 1.0, inc)
        return value * 0.8

    return pulse


def sweep(values, t):
    start, end = values
    if start == end:
        return start
    return start * (end / start) ** t


def envelope(layer, time, length):
    attack = max(layer.attack, MIN_FADE)
    release = max(layer.release, MIN_FADE * 2)
    level = 1.0
    if time < attack:
        level = 0.5 - 0.5 * math.cos(math.pi * time / attack)
    if layer.decay > 0:
        level *= math.exp(-max(0.0, time - attack) / layer.decay)
    left = length - time
    if left < release:
        level *= max(0.0, left / release)
    return level


def pitch_at(layer, time, progress):
    if layer.notes:
        index = min(int(time / layer.step), len(layer.notes) - 1)
        base = layer.notes[index]
    else:
        base = sweep(layer.pitch, progress)
    rate, depth = layer.vibrato
    if depth:
        base *= 2 ** (depth * math.sin(2 * math.pi * rate * time) / 12)
    return base


def note_envelope(layer, time):
    """Each note of a run starts and ends with a short fade, so the change of pitch never clicks."""
    if not layer.notes:
        return 1.0
    index = int(time / layer.step)
    local = time - index * layer.step
    if local < MIN_FADE:
        return 0.5 - 0.5 * math.cos(math.pi * local / MIN_FADE)
    if index < len(layer.notes) - 1 and layer.step - local < MIN_FADE:
        return 0.5 - 0.5 * math.cos(math.pi * (layer.step - local) / MIN_FADE)
    return 1.0


def one_pole(cutoff):
    return 1.0 - math.exp(-2.0 * math.pi * min(cutoff, RATE * 0.45) / RATE)


def render_layer(layer, total, rng):
    count = int(layer.length * RATE)
    begin = int(layer.at * RATE)
    out = [0.0] * total
    voices = [0.0] if not layer.detune else [-layer.detune / 2, layer.detune / 2]
    phases = [rng.random() if layer.wave != "sine" else 0.0 for _ in voices]
    wave_at = oscillator(layer.wave, layer.duty)
    low1 = low2 = high1 = high2 = 0.0
    t_rate, t_depth = layer.tremolo
    for n in range(count):
        if begin + n >= total:
            break
        time = n / RATE
        progress = n / max(1, count - 1)
        if layer.wave == "noise":
            sample = rng.uniform(-1.0, 1.0)
        else:
            freq = pitch_at(layer, time, progress)
            sample = 0.0
            for v, cents in enumerate(voices):
                inc = freq * 2 ** (cents / 1200) / RATE
                sample += wave_at(phases[v], inc)
                phases[v] = (phases[v] + inc) % 1.0
            sample /= len(voices)
        if layer.lowpass:
            a = one_pole(sweep(layer.lowpass, progress))
            low1 += a * (sample - low1)
            low2 += a * (low1 - low2)
            sample = low2
        if layer.highpass:
            a = one_pole(sweep(layer.highpass, progress))
            high1 += a * (sample - high1)
            sample -= high1
            high2 += a * (sample - high2)
            sample -= high2
        level = envelope(layer, time, layer.length) * note_envelope(layer, time) * layer.gain
        if t_depth:
            level *= 1.0 - t_depth * (0.5 + 0.5 * math.sin(2 * math.pi * t_rate * time))
        out[begin + n] = sample * level
    return out


def master(source, settings, layers):
    end = max(layer.at + layer.length for layer in layers)
    length = settings["length"] or end
    total = int(length * RATE)
    mix = [0.0] * total
    seed = sum(ord(c) for c in os.path.basename(source))
    for index, layer in enumerate(layers):
        rng = random.Random(seed * 1000 + index + layer.seed)
        for i, value in enumerate(render_layer(layer, total, rng)):
            mix[i] += value
    # Take out any offset the layers left, then fade the very edges.
    mean = sum(mix) / len(mix)
    mix = [s - mean for s in mix]
    fade_in, fade_out = int(0.002 * RATE), int(0.008 * RATE)
    for i in range(min(fade_in, total)):
        mix[i] *= i / fade_in
    for i in range(min(fade_out, total)):
        mix[total - 1 - i] *= i / fade_out
    loudness = loudest_window(mix, RATE)
    peak = max(abs(s) for s in mix)
    if loudness < -100 or peak <= 1e-9:
        fail(source, "the effect is silent")
    gain = 10 ** ((settings["level"] - loudness) / 20)
    gain = min(gain, 10 ** (PEAK_CEILING_DB / 20) / peak)
    return [s * gain for s in mix]


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    source, output = sys.argv[1], sys.argv[2]
    try:
        with open(source, encoding="utf-8") as sfx:
            text = sfx.read()
    except OSError as error:
        fail(source, f"cannot read: {error.strerror}")
    settings, layers = parse(source, text)
    samples = master(source, settings, layers)
    scratch_wav = temp_path(output, ".wav")
    scratch_out = temp_path(output, os.path.splitext(output)[1])
    try:
        write_wav(scratch_wav, samples)
        if output.endswith(".wav"):
            os.replace(scratch_wav, scratch_out)
        else:
            run(source, ["ffmpeg", "-nostdin", "-v", "error", "-y", "-i", scratch_wav, "-codec:a",
                         "libmp3lame", "-q:a", "2", "-f", "mp3", scratch_out], "ffmpeg")
        publish(source, scratch_out, output)
    finally:
        for path in (scratch_wav, scratch_out):
            if os.path.exists(path):
                os.remove(path)


if __name__ == "__main__":
    main_guard(main)
