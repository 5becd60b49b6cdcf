#!/usr/bin/env python3
"""Measures sounds the way a listener meets them.

  tools/loudness.py FILE...
      per file: the loudness of its loudest 400 ms (BS.1770 K-weighted, LUFS), how long it
      is silent before the sound starts, and its length
  tools/loudness.py --timeline CAPTURE [--rate 44100 --channels 2]
      a long recording (a WAV file, or raw signed 16-bit samples as SDL's disk audio driver
      writes them): the loudness of every second (over the 3 s around it) and the largest
      step from one second to the next

Files are decoded with sox. Mono files count as one channel.
"""
import argparse
import array
import math
import pathlib
import subprocess
import sys

WINDOW = 0.4          # momentary loudness window
HOP = 0.01
ONSET_FRAME = 0.005   # a sound starts at the first 5 ms within ONSET_RANGE_DB of its loudest 5 ms
ONSET_RANGE_DB = 45.0


def k_weighting(rate):
    """The two biquads of BS.1770 for a sample rate: (b, a) pairs."""
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10.0 ** (gain / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0])
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1.0 + k / q + k * k
    high = ([1.0, -2.0, 1.0], [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0])
    return shelf, high


def biquad(x, coeffs):
    (b0, b1, b2), (_, a1, a2) = coeffs
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        out = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, out
        y[i] = out
    return y


def decode(path, rate=None, channels=None):
    """(rate, [channel sample lists in -1..1])."""
    path = pathlib.Path(path)
    if rate and channels:
        data = array.array("h", path.read_bytes()[: (path.stat().st_size // 2) * 2])
    else:
        info = subprocess.run(["soxi", "-r", str(path)], capture_output=True, text=True, check=True)
        rate = int(float(info.stdout.strip()))
        info = subprocess.run(["soxi", "-c", str(path)], capture_output=True, text=True, check=True)
        channels = int(info.stdout.strip())
        raw = subprocess.run(["sox", "-D", str(path), "-t", "raw", "-b", "16", "-e", "signed-integer",
                              "-"], capture_output=True, check=True).stdout
        data = array.array("h", raw[: (len(raw) // 2) * 2])
    if sys.byteorder != "little":
        data.byteswap()
    return rate, [[s / 32768.0 for s in data[c::channels]] for c in range(channels)]


def window_powers(weighted, rate, window, hop):
    """Mean-square power summed over channels, per window of `window` s every `hop` s."""
    n = max(len(c) for c in weighted)
    size, step = int(window * rate), int(hop * rate)
    sums = []
    for c in weighted:
        acc = [0.0]
        for v in c:
            acc.append(acc[-1] + v * v)
        acc.extend([acc[-1]] * (n + size - len(c)))
        sums.append(acc)
    powers, start = [], 0
    while True:
        powers.append(sum((s[start + size] - s[start]) / size for s in sums))
        if start + size >= n:
            break
        start += step
    return powers


def lufs(power):
    return -0.691 + 10.0 * math.log10(power) if power > 1e-15 else -120.0


def loudest_400ms(rate, chans):
    weighted = [biquad(biquad(c, stage), second) for c in chans for stage, second in [k_weighting(rate)]]
    return lufs(max(window_powers(weighted, rate, WINDOW, HOP)))


def onset_seconds(rate, chans):
    frame = max(1, int(ONSET_FRAME * rate))
    mono = chans[0]
    powers = [sum(v * v for v in mono[i:i + frame]) / frame for i in range(0, len(mono), frame)]
    loudest = max(powers) if powers else 0.0
    if loudest <= 0.0:
        return None
    gate = loudest * 10.0 ** (-ONSET_RANGE_DB / 10.0)
    first = next(i for i, p in enumerate(powers) if p >= gate)
    return first * frame / rate


def timeline(rate, chans):
    weighted = [biquad(biquad(c, stage), second) for c in chans for stage, second in [k_weighting(rate)]]
    # Short-term loudness (3 s) every second, centred on it.
    powers = window_powers([[0.0] * int(1.5 * rate) + c for c in weighted], rate, 3.0, 1.0)
    return [lufs(p) for p in powers]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("files", nargs="*", type=pathlib.Path)
    ap.add_argument("--timeline", type=pathlib.Path)
    ap.add_argument("--rate", type=int, help="for a raw capture")
    ap.add_argument("--channels", type=int, help="for a raw capture")
    ap.add_argument("--gate", type=float, default=-50.0,
                    help="seconds quieter than this (LUFS) count as silence in --timeline")
    args = ap.parse_args()
    if args.timeline:
        rate, chans = decode(args.timeline, args.rate, args.channels)
        levels = timeline(rate, chans)
        for second, level in enumerate(levels):
            print("%5d s %7.1f LUFS %s" % (second, level, "#" * max(0, int(level + 60))))
        heard = [(i, l) for i, l in enumerate(levels) if l > args.gate]
        steps = [(heard[j][1] - heard[j - 1][1], heard[j][0]) for j in range(1, len(heard))
                 if heard[j][0] == heard[j - 1][0] + 1]
        if heard:
            print("heard %d of %d s, %.1f to %.1f LUFS" % (len(heard), len(levels),
                                                          min(l for _, l in heard), max(l for _, l in heard)))
        if steps:
            up = max(steps)
            down = min(steps)
            print("largest rise %.1f LU (at %d s), largest fall %.1f LU (at %d s)" % (up[0], up[1], down[0], down[1]))
        return
    for f in args.files:
        rate, chans = decode(f)
        onset = onset_seconds(rate, chans)
        print("%-34s %7.1f LUFS  starts %s  %5.2f s" % (
            f.name, loudest_400ms(rate, chans), "%.3f s" % onset if onset is not None else "never",
            len(chans[0]) / rate))


if __name__ == "__main__":
    main()
