"""Checks of the asset converters: a broken source fails with its name and line, an effect is
levelled, faded at both ends and never clips, and a picture renders at the zoom it asks for."""

import math
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import wave

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "assets")
sys.path.insert(0, TOOLS)
from loudness import loudest_window  # noqa: E402


def convert(script, source_text, suffix, out_name):
    folder = tempfile.mkdtemp()
    source = os.path.join(folder, "thing" + suffix)
    with open(source, "w", encoding="utf-8") as out:
        out.write(source_text)
    output = os.path.join(folder, out_name)
    done = subprocess.run([sys.executable, os.path.join(TOOLS, script), source, output],
                          capture_output=True, text=True)
    return done, source, output


def read_wav(path):
    with wave.open(path) as wav:
        frames = wav.readframes(wav.getnframes())
    return [v / 32768 for v in struct.unpack(f"<{len(frames) // 2}h", frames)]


EFFECT = """
[effect]
level = -14
[run]
wave = square
notes = C5 E5 G5
step = 0.05
lowpass = 6000
[hiss]
wave = noise
length = 0.2
highpass = 3000
gain = 0.5
"""


class EffectSynthTest(unittest.TestCase):
    def test_broken_sources_fail_naming_file_and_line(self):
        cases = [
            ("[a]\nwave = sqaure\nlength = 0.1\n", "line 2: unknown wave 'sqaure'"),
            ("[a]\nlenght = 0.1\n", "line 2: unknown layer setting 'lenght'"),
            ("[a]\nlength = 0.1\npitch = 30000\n", "line 3: frequency 30000.0 is outside"),
            ("[a]\nlength = 0.1\npitch = H4\n", "line 3: 'H4' is neither a frequency nor a note name"),
            ("[effect]\nlevel = 0\n[a]\nlength = 0.1\n", "line 2: 0.0 is outside -40 to -3"),
            ("[effect]\nlevel = -14\n", "no layers"),
            ("[a]\nwave = sine\n", "layer [a] (line 1) has no length"),
            ("length = 0.1\n", "line 1: 'length' comes before any [section]"),
        ]
        for text, message in cases:
            with self.subTest(message=message):
                done, source, output = convert("synth_sfx.py", text, ".sfx", "out.wav")
                self.assertEqual(done.returncode, 1)
                self.assertIn(source, done.stderr)
                self.assertIn(message, done.stderr)
                self.assertFalse(os.path.exists(output))

    def test_effect_is_levelled_faded_and_below_the_ceiling(self):
        done, _, output = convert("synth_sfx.py", EFFECT, ".sfx", "out.wav")
        self.assertEqual(done.returncode, 0, done.stderr)
        samples = read_wav(output)
        self.assertAlmostEqual(len(samples) / 44100, 0.2, delta=0.001)
        self.assertLessEqual(max(abs(s) for s in samples), 10 ** (-1.5 / 20) + 1e-4)
        self.assertAlmostEqual(loudest_window(samples, 44100), -14, delta=0.3)
        self.assertLess(abs(samples[0]), 0.01)
        self.assertLess(abs(samples[-1]), 0.01)

    def test_changes_of_note_do_not_click(self):
        text = "[run]\nwave = sine\nnotes = C5 G5 E5 C6\nstep = 0.0437\n"
        done, _, output = convert("synth_sfx.py", text, ".sfx", "out.wav")
        self.assertEqual(done.returncode, 0, done.stderr)
        samples = read_wav(output)
        # A sine of C6 moves at most 2 pi f / rate times its peak from one sample to the next; a
        # note cut off mid-wave would jump much further.
        limit = 2 * math.pi * 1046.5 / 44100 * max(abs(s) for s in samples)
        steps = [abs(b - a) for a, b in zip(samples, samples[1:])]
        self.assertLess(max(steps), limit * 1.2)

    def test_same_source_makes_the_same_sound(self):
        first = read_wav(convert("synth_sfx.py", EFFECT, ".sfx", "out.wav")[2])
        second = read_wav(convert("synth_sfx.py", EFFECT, ".sfx", "out.wav")[2])
        self.assertEqual(first, second)

    def test_sharp_note_is_not_a_comment(self):
        text = "[a]  # a layer\nlength = 0.2\npitch = A#4\n"
        done, _, output = convert("synth_sfx.py", text, ".sfx", "out.wav")
        self.assertEqual(done.returncode, 0, done.stderr)
        samples = read_wav(output)
        crossings = sum(1 for a, b in zip(samples, samples[1:]) if a < 0 <= b)
        self.assertAlmostEqual(crossings / 0.2, 466.16, delta=15)


def png_size(path):
    with open(path, "rb") as png:
        return struct.unpack(">II", png.read(24)[16:24])


class SvgRenderTest(unittest.TestCase):
    SVG = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'{}><rect width='40' height='20'/></svg>"

    def test_zoom_comes_from_the_file(self):
        for attribute, size in (("", (60, 30)), (" data-scale='1'", (40, 20)), (" data-scale='3'", (120, 60))):
            with self.subTest(attribute=attribute):
                done, _, output = convert("render_svg.py", self.SVG.format(attribute), ".svg", "out.png")
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(png_size(output), size)

    def test_broken_svg_fails_naming_it(self):
        done, source, output = convert("render_svg.py", "<svg xmlns='http://www.w3.org/2000/svg'><rect></svg>",
                                       ".svg", "out.png")
        self.assertEqual(done.returncode, 1)
        self.assertIn(source, done.stderr)
        self.assertIn("rsvg-convert failed", done.stderr)
        self.assertFalse(os.path.exists(output))
        self.assertEqual([f for f in os.listdir(os.path.dirname(output)) if f.startswith(".tmp_")], [])


if __name__ == "__main__":
    unittest.main()
