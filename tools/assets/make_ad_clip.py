#!/usr/bin/env python3
"""Builds the game's own ad clip (.adclip) into an H.264 video with its sound.

The clip is drawn frame by frame as SVG (a night sky, an ice field, the fox cub sliding across it and
three lines of text that come in one after another), each frame rendered with rsvg-convert, and
encoded with ffmpeg together with a jingle synthesised the way the sound effects are. The format:

    # comment                      whole lines only in [clip], where colours use '#'
    [clip]                         the picture
    size = 640x360                 pixels
    fps = 24
    length = 5                     seconds
    title = Orvik                  the line that drops in first
    tagline = Slide across the ice!
    closing = Play a new stage today
    sky = #16264D #2E6F8E          top and bottom colour of the sky
    ice = #CFE8F6                  the ice field

    [effect]                       everything from here on is the jingle, in the sound-effect
    [lead]                         format of synth_sfx.py (its docstring has the keys)
    ...

usage: make_ad_clip.py SOURCE.adclip OUTPUT.mp4
"""

import math
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from common import fail, main_guard, publish, run, temp_path  # noqa: E402
import synth_sfx  # noqa: E402

CLIP_KEYS = {"size", "fps", "length", "title", "tagline", "closing", "sky", "ice"}
COLOUR = re.compile(r"#[0-9A-Fa-f]{6}")
FONT = "NanumSquareRound"
INK = "#1D2B4A"


def parse(source, text):
    """Splits the source into the picture settings and the jingle's text."""
    clip = {"size": (640, 360), "fps": 24, "length": 5.0, "title": "", "tagline": "", "closing": "",
            "sky": ("#16264D", "#2E6F8E"), "ice": "#CFE8F6"}
    sound_lines = []
    in_clip = False
    for lineno, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        header = re.fullmatch(r"\[([A-Za-z0-9_ -]+)\]", line)
        if header:
            in_clip = header.group(1).strip() == "clip"
        # The jingle keeps the file's line numbers, so its messages point at the right line.
        sound_lines.append("" if in_clip else raw)
        if not in_clip or header:
            continue
        # In [clip] only whole lines are comments: colours are written with '#'.
        if not line or line.startswith("#"):
            continue
        if "=" not in line:
            fail(source, f"line {lineno}: expected 'key = value' or '[section]'")
        key, value = (part.strip() for part in line.split("=", 1))
        if key not in CLIP_KEYS:
            fail(source, f"line {lineno}: unknown clip setting '{key}'")
        clip[key] = clip_value(source, lineno, key, value)
    if not "".join(sound_lines).strip():
        fail(source, "no jingle: add the sound's sections after [clip]")
    return clip, "\n".join(sound_lines)


def clip_value(source, lineno, key, value):
    if key == "size":
        match = re.fullmatch(r"(\d+)x(\d+)", value)
        if not match or int(match.group(1)) % 2 or int(match.group(2)) % 2:
            fail(source, f"line {lineno}: size is WIDTHxHEIGHT in even pixels, not '{value}'")
        return int(match.group(1)), int(match.group(2))
    if key in ("fps", "length"):
        try:
            number = float(value)
        except ValueError:
            fail(source, f"line {lineno}: {key} is a number, not '{value}'")
        if not 1 <= number <= 60:
            fail(source, f"line {lineno}: {key} must lie between 1 and 60")
        return int(number) if key == "fps" else number
    if key == "sky":
        colours = value.split()
        if len(colours) != 2 or not all(COLOUR.fullmatch(c) for c in colours):
            fail(source, f"line {lineno}: sky is two colours #RRGGBB")
        return tuple(colours)
    if key == "ice":
        if not COLOUR.fullmatch(value):
            fail(source, f"line {lineno}: ice is one colour #RRGGBB")
        return value
    return value.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def ease_out(x):
    x = max(0.0, min(1.0, x))
    return 1 - (1 - x) ** 3


def appear(t, start, duration=0.45):
    return ease_out((t - start) / duration)


def fox(x, y, lean, bob):
    """The fox cub seen from the side, facing right, its centre at (x, y)."""
    y += bob
    return f"""
  <g transform='translate({x:.1f} {y:.1f}) rotate({lean:.1f})'>
    <ellipse cx='0' cy='34' rx='46' ry='8' fill='#0B1A36' opacity='.25'/>
    <path d='M-38 6 C-70 -4 -78 -30 -60 -40 C-52 -20 -40 -12 -26 -8 Z' fill='#F08A3C' stroke='{INK}'
          stroke-width='3' stroke-linejoin='round'/>
    <path d='M-62 -36 C-70 -30 -70 -22 -64 -18 C-60 -26 -58 -30 -56 -38 Z' fill='#FFFFFF'/>
    <ellipse cx='0' cy='6' rx='34' ry='24' fill='#F08A3C' stroke='{INK}' stroke-width='3'/>
    <ellipse cx='4' cy='14' rx='18' ry='10' fill='#FFF4E6'/>
    <circle cx='30' cy='-16' r='22' fill='#F08A3C' stroke='{INK}' stroke-width='3'/>
    <path d='M16 -32 L20 -56 L34 -36 Z' fill='#F08A3C' stroke='{INK}' stroke-width='3' stroke-linejoin='round'/>
    <path d='M34 -34 L46 -54 L50 -30 Z' fill='#F08A3C' stroke='{INK}' stroke-width='3' stroke-linejoin='round'/>
    <path d='M40 -10 C50 -10 58 -8 62 -4 C56 2 46 2 38 -2 Z' fill='#FFF4E6' stroke='{INK}' stroke-width='2.5'/>
    <circle cx='62' cy='-4' r='3.5' fill='{INK}'/>
    <circle cx='38' cy='-20' r='3.5' fill='{INK}'/>
    <circle cx='39' cy='-21' r='1.2' fill='#FFFFFF'/>
    <rect x='-20' y='24' width='10' height='12' rx='4' fill='#3A2A22'/>
    <rect x='12' y='24' width='10' height='12' rx='4' fill='#3A2A22'/>
  </g>"""


def text_line(text, x, y, size, fill, progress, outline=True):
    if not text or progress <= 0:
        return ""
    dy = (1 - progress) * 24
    stroke = f" stroke='{INK}' stroke-width='{size / 7:.1f}' paint-order='stroke' stroke-linejoin='round'" if outline else ""
    return (f"\n  <text x='{x}' y='{y + dy:.1f}' font-family='{FONT}' font-weight='800' font-size='{size}' "
            f"text-anchor='middle' fill='{fill}' opacity='{progress:.3f}'{stroke}>{text}</text>")


def frame(clip, t):
    width, height = clip["size"]
    top, bottom = clip["sky"]
    length = clip["length"]
    horizon = height * 0.62
    stars = []
    for i in range(24):
        sx = (i * 97.3) % width
        sy = (i * 41.7) % (horizon * 0.8)
        twinkle = 0.45 + 0.45 * math.sin(t * 3 + i)
        stars.append(f"<circle cx='{sx:.1f}' cy='{sy:.1f}' r='{1.2 + (i % 3) * 0.6:.1f}' fill='#FFFFFF' "
                     f"opacity='{twinkle:.2f}'/>")
    # The cub slides in from the left, crosses the ice and comes to rest right of the centre.
    slide = ease_out(t / (length * 0.55))
    fx = -80 + slide * (width * 0.62 + 80)
    bob = math.sin(t * 9) * 2 * (1 - slide)
    lean = -8 * (1 - slide)
    streaks = []
    for i in range(6):
        offset = (i * 131 - t * 220 * (1 - slide)) % (width + 120) - 60
        streaks.append(f"<rect x='{offset:.1f}' y='{horizon + 22 + (i % 3) * 30:.1f}' width='70' height='5' "
                       f"rx='2.5' fill='#FFFFFF' opacity='.55'/>")
    trail = ""
    if fx > 0:
        trail = (f"<rect x='0' y='{horizon + 58:.1f}' width='{max(0.0, fx - 40):.1f}' height='6' rx='3' "
                 f"fill='#FFFFFF' opacity='.7'/>")
    fade = max(0.0, min(1.0, (t - (length - 0.35)) / 0.35))
    return f"""<svg xmlns='http://www.w3.org/2000/svg' width='{width}' height='{height}' viewBox='0 0 {width} {height}'>
  <defs><linearGradient id='sky' x1='0' y1='0' x2='0' y2='1'>
    <stop offset='0' stop-color='{top}'/><stop offset='1' stop-color='{bottom}'/></linearGradient></defs>
  <rect width='{width}' height='{height}' fill='url(#sky)'/>
  {''.join(stars)}
  <path d='M0 {horizon:.1f} L{width * 0.18:.1f} {horizon - 70:.1f} L{width * 0.34:.1f} {horizon:.1f} Z' fill='#3C5C8C'/>
  <path d='M{width * 0.55:.1f} {horizon:.1f} L{width * 0.78:.1f} {horizon - 95:.1f} L{width:.1f} {horizon:.1f} Z' fill='#35507E'/>
  <rect y='{horizon:.1f}' width='{width}' height='{height - horizon:.1f}' fill='{clip["ice"]}'/>
  <rect y='{horizon:.1f}' width='{width}' height='6' fill='#FFFFFF' opacity='.8'/>
  {''.join(streaks)}
  {trail}
  {fox(fx, horizon + 40, lean, bob)}
  {text_line(clip["title"], width / 2, height * 0.22, 58, '#FFFFFF', appear(t, 0.4))}
  {text_line(clip["tagline"], width / 2, height * 0.34, 28, '#FFE27A', appear(t, 1.4))}
  {text_line(clip["closing"], width / 2, height * 0.95, 26, INK, appear(t, length * 0.62), outline=False)}
  <rect width='{width}' height='{height}' fill='#000000' opacity='{fade:.3f}'/>
</svg>
"""


def main():
    source, output = sys.argv[1], sys.argv[2]
    try:
        with open(source, encoding="utf-8") as handle:
            text = handle.read()
    except OSError as error:
        fail(source, f"cannot read: {error.strerror}")
    clip, sound_text = parse(source, text)
    settings, layers = synth_sfx.parse(source, sound_text)
    settings["length"] = clip["length"]
    samples = synth_sfx.master(source, settings, layers)

    work = tempfile.mkdtemp(prefix=".tmp_clip_", dir=os.path.dirname(os.path.abspath(output)))
    scratch = temp_path(output, ".mp4")
    try:
        wav = os.path.join(work, "jingle.wav")
        synth_sfx.write_wav(wav, samples)
        count = int(round(clip["length"] * clip["fps"]))
        for index in range(count):
            svg = os.path.join(work, f"frame_{index:04d}.svg")
            with open(svg, "w", encoding="utf-8") as handle:
                handle.write(frame(clip, index / clip["fps"]))
            run(source, ["rsvg-convert", "-o", os.path.join(work, f"frame_{index:04d}.png"), svg], "rsvg-convert")
        run(source, ["ffmpeg", "-nostdin", "-v", "error", "-y", "-framerate", str(clip["fps"]),
                     "-i", os.path.join(work, "frame_%04d.png"), "-i", wav,
                     "-c:v", "libx264", "-pix_fmt", "yuv420p", "-preset", "medium", "-crf", "24",
                     "-c:a", "aac", "-b:a", "96k", "-t", f"{clip['length']}", "-movflags", "+faststart",
                     "-f", "mp4", scratch], "ffmpeg")
        publish(source, scratch, output)
    finally:
        shutil.rmtree(work, ignore_errors=True)
        if os.path.exists(scratch):
            os.remove(scratch)


if __name__ == "__main__":
    main_guard(main)
