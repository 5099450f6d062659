"""Loudness of short sounds: the K-weighting of EBU R128 (a high shelf for the ear's presence
boost, a high-pass for the rumble it barely hears) and the loudest short window of a sound. EBU
R128's own momentary loudness needs 400 ms, longer than most effects, so effects are measured and
levelled over the loudest 100 ms instead."""

import math

WINDOW_SECONDS = 0.1


def _biquad(samples, b, a):
    b0, b1, b2 = b
    a1, a2 = a
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def k_weighted(samples, rate):
    k = math.tan(math.pi * 1681.974450955533 / rate)
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    q = 0.7071752369554196
    a0 = 1 + k / q + k * k
    shelf = _biquad(samples, ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                              (vh - vb * k / q + k * k) / a0),
                    (2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0))
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    return _biquad(shelf, (1.0, -2.0, 1.0), (2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0))


def loudest_window(samples, rate):
    """Mean square of the loudest window of the K-weighted sound, as loudness units (LUFS)."""
    weighted = k_weighted(samples, rate)
    size = max(1, min(int(WINDOW_SECONDS * rate), len(weighted)))
    squares = [s * s for s in weighted]
    best = running = sum(squares[:size])
    for i in range(size, len(squares)):
        running += squares[i] - squares[i - size]
        best = max(best, running)
    mean = best / size
    return -0.691 + 10 * math.log10(mean) if mean > 0 else float("-inf")
